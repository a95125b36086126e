#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/math/Rotation.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layers.h"

namespace quarry {

class Component;
class Transform;
struct Scene;

/// Whether a search below an object also enters inactive children.
enum class Include { Active, Inactive };

/// The by-name table of a class that has a `REFLECT`; throws for any other.
const ClassInfo& ClassOf(const std::type_info& type);

/// A named thing in a scene: a transform, followed by the components that give it a look and a behaviour.
class Object final : public Entity {
public:
    /// A new, empty object in the active scene.
    static Handle<Object> Create(std::string name, Handle<Transform> parent = {});
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() const { return *transform_; }

    /// The object's own switch. It is only `Active` when those of all its parents are on too.
    bool ActiveSelf() const { return activeSelf_; }
    bool Active() const { return active_; }
    void SetActive(bool active);

    /// Content says `static: true` of an object that never moves; its children inherit the promise.
    bool IsStatic() const { return static_; }
    /// Part of a template: it can be inspected and copied, but never becomes active.
    bool IsTemplate() const;
    /// The template that it is, was copied from or is based on; empty when there is none.
    const std::string& TemplateName() const { return templateName_; }
    /// The name of the scene that it lives in.
    const std::string& SceneName() const;

    /// Lets the object's whole tree, from its root, outlive scene changes.
    void KeepAcrossLoads();

    /// Adds a component. `configure` runs before its `OnCreate`.
    template <class T>
    Handle<T> Add(FunctionRef<void(std::type_identity_t<T>&)> configure = [](T&) {}) {
        return static_cast<T&>(Add(ClassOf(typeid(T)), [&](Component& added) { configure(static_cast<T&>(added)); }));
    }
    Component& Add(const ClassInfo& type, FunctionRef<void(Component&)> configure);

    /// The living components in order, the transform first.
    const std::vector<Component*>& Components() const { return components_; }

    /// Lookups match subclasses and interfaces, enabled or not. Those in children and parents begin with this
    /// object; children are searched depth first.
    template <class T>
    Handle<T> Get() const {
        return First<T>(Reach::Self);
    }
    template <class T>
    Handle<T> GetInChildren(Include include = Include::Active) const {
        return First<T>(Below(include));
    }
    template <class T>
    Handle<T> GetInParents() const {
        return First<T>(Reach::Parents);
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        return Every<T>(Reach::Self);
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Include include = Include::Active) const {
        return Every<T>(Below(include));
    }
    /// By the name in the by-name table.
    Handle<Component> Get(std::string_view className) const;

    /// Calls the operation of that name on every component, enabled or not, that has one taking `argument` or
    /// nothing. Inactive objects hear nothing. Returns whether anyone received it.
    bool Send(std::string_view message, const Value& argument = {});
    bool SendUpwards(std::string_view message, const Value& argument = {});
    bool Broadcast(std::string_view message, const Value& argument = {});

private:
    friend class Component;
    friend class SceneBuilder;
    friend class Transform;
    friend class World;

    enum class Reach { Self, ActiveChildren, AllChildren, Parents };
    using Visitor = FunctionRef<bool(Entity&)>;

    Object(std::string name, Scene& scene);

    static Reach Below(Include include) {
        return include == Include::Active ? Reach::ActiveChildren : Reach::AllChildren;
    }
    /// Visits components until `done` says so, and returns whether it did.
    bool Search(Reach reach, Visitor done) const;

    template <class T>
    Handle<T> First(Reach reach) const {
        Handle<T> found;
        Search(reach, [&](Entity& c) { return bool(found = Handle<T>(dynamic_cast<T*>(&c), c.Life())); });
        return found;
    }
    template <class T>
    std::vector<Handle<T>> Every(Reach reach) const {
        std::vector<Handle<T>> found;
        Search(reach, [&](Entity& c) {
            if (auto* match = dynamic_cast<T*>(&c)) found.emplace_back(match, c.Life());
            return false;
        });
        return found;
    }

    /// Adds a component without waking it.
    Component& Attach(const ClassInfo& type);

    std::string name_;
    std::string tag_;
    std::string templateName_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool static_ = false;
    bool dying_ = false;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    /// Destroyed components stay here until the end of the frame.
    std::vector<std::unique_ptr<Component>> owned_;
};

/// Copies a template or a living object, with its children. The copy has been created and enabled on return, and
/// its references into the copied tree point at their copies. With only a parent it keeps its local pose.
Handle<Object> Spawn(const Handle<Object>& original, Handle<Transform> parent = {});
Handle<Object> Spawn(const Handle<Object>& original, Vec3 position, Quat rotation = {}, Handle<Transform> parent = {});

/// The template `templates/<name>`; throws a `ContentError` when it is missing or broken.
Handle<Object> LoadTemplate(std::string_view name);

/// Destroys an object or a single component at the end of the frame in which `delay` seconds of game time are up.
/// An empty handle is ignored.
void Destroy(const Handle<Entity>& target, float delay = 0);
/// Destroys it before returning. Its memory still lasts until the end of the frame.
void DestroyNow(const Handle<Entity>& target);

/// Indexed searches among active objects, oldest first. A name may be a path, as in "Parent/Child".
Handle<Object> FindByName(std::string_view name);
Handle<Object> FindByTag(std::string_view tag);
std::vector<Handle<Object>> FindAllByTag(std::string_view tag);

/// Visits the components of a class and its subclasses on active objects until `done` says so.
/// `done` must not create, destroy or switch objects.
void SearchClass(const ClassInfo& type, FunctionRef<bool(Component&)> done);

template <class T>
Handle<T> FindFirst() {
    Handle<T> found;
    SearchClass(ClassOf(typeid(T)), [&](Component& c) { return bool(found = static_cast<T&>(c)); });
    return found;
}

template <class T>
std::vector<Handle<T>> FindAll() {
    std::vector<Handle<T>> found;
    SearchClass(ClassOf(typeid(T)), [&](Component& c) {
        found.emplace_back(static_cast<T&>(c));
        return false;
    });
    return found;
}

}  // namespace quarry
