#pragma once

#include <limits>
#include <map>
#include <span>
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
    class Walk;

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
        /// Runs of them, halved and halved again: `lowest[count + i]` is the index `i`, and below `count` each
        /// `lowest[r]` is the lower in rank of `lowest[2r]` and `lowest[2r + 1]`.
        std::vector<std::size_t> lowest;

        std::size_t Lower(std::size_t a, std::size_t b) const { return ranks[a] < ranks[b] ? a : b; }
    };

    /// A child by its parent and its name.
    struct ChildName {
        const Object* parent;
        std::string_view name;

        bool operator==(const ChildName&) const = default;
    };
    struct HashChildName {
        std::size_t operator()(const ChildName& key) const {
            return std::hash<const Object*>{}(key.parent) * 31 + std::hash<std::string_view>{}(key.name);
        }
    };

    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    void Create(const Blueprint& blueprint, Object* parent);
    static void ApplySettings(Object& object, const Node& settings);
    void Survey();
    void Fill();

    Candidates Gather(std::span<Object* const> objects) const;
    /// What a breadth-first search meets first: below the origin, the last of `line`, then below each of its
    /// parents in turn, which the rest of `line` holds from a root down, then in the rest of the scene.
    Object* NearestOf(const Candidates& among, std::span<Object* const> line) const;
    /// The first child of the name; of a null parent, the first root.
    Object* Child(const Object* parent, std::string_view name) const;

    static constexpr std::size_t kNoChain = std::numeric_limits<std::size_t>::max();
    /// The objects named `name` that the chain `below` leads down from, each step to the first child of its name:
    /// a chain of one name more. Chains are kept, and `kNoChain` is the one of no names, below every object.
    std::size_t ChainAbove(std::size_t below, std::string_view name, const Node& reference) const;

    /// Takes `steps` from the budget, or refuses the scene at `reference` once it is spent.
    void Spend(std::size_t steps, const Node& reference) const;
    /// The objects that have a component, or are themselves, of the class or of one derived from it.
    const Candidates& HoldersOf(const ClassInfo& type) const;

    Scene& scene_;
    std::vector<Object*> roots_;
    std::vector<Unfilled> unfilled_;
    std::unordered_map<const Entity*, std::string_view> labels_;
    std::unordered_map<const Object*, Standing> standings_;
    /// Depth first.
    std::map<std::string, std::vector<Object*>, std::less<>> named_;
    /// The first child of each name below each object, and below null the first root of each name.
    std::unordered_map<ChildName, Object*, HashChildName> children_;
    /// What following the references may take, in steps from one object to the next or checks of a candidate:
    /// so many for each object and for each value and step of a path in the fields, so that no names can make it
    /// more than linear in the scene.
    static constexpr std::size_t kStepsPerEntry = 32;
    mutable std::size_t allowed_ = 0;
    mutable std::size_t spent_ = 0;
    /// Found as the fields ask for them.
    mutable std::vector<std::vector<Object*>> chains_;
    /// By the chain below and the name above it.
    mutable std::map<std::pair<std::size_t, std::string>, std::size_t> chainAbove_;
    mutable std::unordered_map<std::string, Candidates> pathStarts_;
    mutable std::unordered_map<const ClassInfo*, std::vector<Object*>> holders_;
    mutable std::unordered_map<const ClassInfo*, Candidates> gatheredHolders_;
};

}  // namespace quarry
