#pragma once

#include <map>
#include <unordered_map>

#include "engine/content/Blueprint.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"

namespace quarry {

/// Makes dormant objects from blueprints: first all of them, then their fields, so that any may refer to any.
class SceneBuilder {
public:
    /// Returns the roots. After a `ContentError` the scene holds what was built so far.
    static std::vector<Object*> BuildScene(const Blueprint& blueprint, Scene& scene);
    /// Built once in a run.
    static Object& Template(const Node& name);

    /// Resolves only templates, for fields that belong to no object.
    static const Linker& DetachedLinker();

private:
    class ObjectLinker;

    struct Unfilled {
        Component* component;
        const Blueprint::Part* part;
    };

    /// Where an object stands in the tree that was built, so that a search by name need not walk it.
    struct Standing {
        /// Depth first, each before its children: those below it come before `end`.
        std::size_t order;
        std::size_t end;
        /// Breadth first from the roots, in the order that a search outwards meets them.
        std::size_t rank;
    };

    /// Objects that a search may be after, depth first, with the lowest rank among any run of them at hand.
    struct Candidates {
        std::vector<Object*> objects;
        std::vector<std::size_t> orders;
        std::vector<std::size_t> ranks;
        /// `lowest[k][i]`: the index of the lowest rank among the 2^k objects from `i` on.
        std::vector<std::vector<std::size_t>> lowest;
    };

    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    void Create(const Blueprint& blueprint, Object* parent);
    static void ApplySettings(Object& object, const Node& settings);
    void Survey();
    void Fill();

    /// `objects` stand depth first.
    Candidates Gather(std::vector<Object*> objects) const;
    /// What a breadth-first search meets first: below `origin`, then below each of its parents in turn, then in
    /// the rest of the scene.
    Object* NearestOf(const Candidates& among, const Object& origin) const;
    /// The objects that have a component, or are themselves, of the class or of one derived from it.
    const Candidates& HoldersOf(const ClassInfo& type) const;

    Scene& scene_;
    std::vector<Object*> roots_;
    std::vector<Unfilled> unfilled_;
    std::unordered_map<const Entity*, std::string_view> labels_;
    std::unordered_map<const Object*, Standing> standings_;
    /// Depth first.
    std::map<std::string, std::vector<Object*>, std::less<>> named_;
    std::map<std::string, Object*, std::less<>> firstRootNamed_;
    /// Found as the fields ask for them.
    mutable std::unordered_map<std::string, Candidates> pathStarts_;
    mutable std::unordered_map<const ClassInfo*, std::vector<Object*>> holders_;
    mutable std::unordered_map<const ClassInfo*, Candidates> gatheredHolders_;
};

}  // namespace quarry
