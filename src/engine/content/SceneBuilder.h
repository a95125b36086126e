#pragma once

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

    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    void Create(const Blueprint& blueprint, Object* parent);
    static void ApplySettings(Object& object, const Node& settings);
    void Fill();

    Scene& scene_;
    std::vector<Object*> roots_;
    std::vector<Unfilled> unfilled_;
    std::unordered_map<const Entity*, std::string_view> labels_;
};

}  // namespace quarry
