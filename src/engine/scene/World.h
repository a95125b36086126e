#pragma once

#include <list>
#include <map>
#include <span>
#include <unordered_map>

#include "engine/scene/Run.h"
#include "engine/scene/Transform.h"

namespace quarry {

/// What a root object belongs to. Objects are only active while their scene is open.
struct Scene {
    std::string name;
    bool open = false;
};

/// Owns every object of a run, takes components through their lifecycle, and keeps the search indexes.
class World final : public System {
public:
    template <class T>
    using ByAge = std::map<std::uint64_t, T*>;

    World();

    Scene& ActiveScene() { return *active_; }
    Scene& KeptScene() { return kept_; }
    Scene& TemplateScene() { return templates_; }
    const std::list<Scene>& Scenes() const { return scenes_; }

    /// Templates and inactive objects included.
    std::size_t ObjectCount() const { return objects_.size(); }

    /// A scene that is not open yet.
    Scene& AddScene(std::string name);
    /// Destroys the scene's objects and forgets it.
    void RemoveScene(Scene& scene);
    void OpenScene(Scene& scene, bool replaceOthers);
    std::vector<Object*> Roots(FunctionRef<bool(const Scene&)> of) const;

    /// A new object that stays inactive until it is reconciled.
    Object& Create(std::string name, Scene& scene, Transform* parent);
    /// A dormant copy of a whole tree.
    Object& Copy(const Object& original, Transform* parent);

    /// Brings the objects below `roots` in line with their switches, and tells their components.
    void Reconcile(std::span<Object* const> roots);
    void Reconcile(Object& root) { Reconcile(std::array{&root}); }
    void Reconcile(Component& component);
    void Rearranged(Object& root);

    void DestroyLater(const Handle<Entity>& target, float delay);
    void DestroyNow(Entity& target);
    void DestroyDue();
    void DestroyAll();
    /// No pointer to anything destroyed may be in use.
    void FreeDestroyed();

    /// An active object must leave the indexes before its name or tag changes, and enter them again after.
    void Index(Object& object, bool present);
    void Index(Component& component, bool present);
    const ByAge<Object>& WithName(std::string_view name) const;
    const ByAge<Object>& WithTag(std::string_view tag) const;
    const ByAge<Component>& OfClass(const ClassInfo& type) const;

    /// Lower runs earlier; 0 for the classes that the project does not list.
    int OrderOf(const ClassInfo& type) const;

private:
    struct Doomed {
        Handle<Entity> target;
        double due;
    };
    struct Pairing;

    Object& CopyTree(const Object& original, Transform* parent, std::vector<Pairing>& pairs);
    void UpdateActivity(Object& object, std::vector<Component*>& affected);
    void Destroy(Object& root);
    void Destroy(Component& component);
    void Retire(Component& component);

    Scene kept_{"", true};
    Scene templates_;
    std::list<Scene> scenes_{{"", true}};
    std::list<Scene> removedScenes_;
    Scene* active_ = &scenes_.front();

    std::map<std::uint64_t, std::unique_ptr<Object>> objects_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Entity>> destroyed_;

    std::unordered_map<std::string, ByAge<Object>> names_;
    std::unordered_map<std::string, ByAge<Object>> tags_;
    std::unordered_map<const ClassInfo*, ByAge<Component>> classes_;
    std::unordered_map<const ClassInfo*, int> order_;
};

/// Visits an object and all below it, parents first. `visit` must leave the tree's shape alone.
void ForEachInTree(Object& root, FunctionRef<void(Object&)> visit);

}  // namespace quarry
