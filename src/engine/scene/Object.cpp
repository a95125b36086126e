/*
 * Implements objects: their components, searches, messages and the free functions for spawning,
 * destroying and finding. Changes to names, tags and switches are passed to the `World`, which
 * keeps the indexes and reconciles what is active. Building always comes first and `Reconcile`
 * last, so that components wake with their fields and pose in place.
 */
#include "engine/scene/Object.h"

#include "engine/reflect/ByName.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace quarry {

REFLECT(Object, STATE_AS(name, &Self::Name, &Self::SetName), STATE_AS(tag, &Self::Tag, &Self::SetTag),
        STATE_AS(layer, &Self::Layer, &Self::SetLayer), STATE_AS(active, &Self::Active, &Self::SetActive),
        STATE_AS(transform, [](Self& self) { return Handle<Transform>(self.transform()); }), OPERATIONS(SetActive));

namespace {

World& TheWorld() {
    return Run::Get<World>();
}

Handle<Object> SpawnCopy(const Handle<Object>& original, const Handle<Transform>& parent,
                         FunctionRef<void(Transform&)> place) {
    Object& copy = TheWorld().Copy(*original, parent.Find());
    // Taken before `Reconcile`, whose hooks may destroy the copy; the caller then gets a handle
    // that tests false.
    const Handle<Object> handle = copy;
    copy.SetName(original->Name() + "(Clone)");
    // Placing comes before waking, so `OnCreate` already sees the final pose.
    place(copy.transform());
    TheWorld().Reconcile(copy);
    return handle;
}

}  // namespace

Object::Object(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
    static const ClassInfo& objectClass = ClassOf(typeid(Object));
    static const ClassInfo& transformClass = ClassOf(typeid(Transform));
    class_ = &objectClass;
    // Attached before anything else can be, which keeps the transform first in `components_`.
    transform_ = &static_cast<Transform&>(Attach(transformClass));
}

Object::~Object() = default;

Handle<Object> Object::Create(std::string name, Handle<Transform> parent) {
    Object& object = TheWorld().Create(std::move(name), TheWorld().ActiveScene(), parent.Find());
    TheWorld().Reconcile(object);
    return object;
}

void Object::SetName(std::string name) {
    // The object must leave the index under its old name, while `name_` still holds it. It goes
    // back in under the new one only if it is active, as searches cover active objects alone.
    TheWorld().Index(*this, false);
    name_ = std::move(name);
    TheWorld().Index(*this, active_);
}

void Object::SetTag(std::string tag) {
    TheWorld().Index(*this, false);
    tag_ = std::move(tag);
    TheWorld().Index(*this, active_);
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) return Log::Error("\"{}\": there is no layer {}", name_, layer);
    // `exchange` yields the old layer, so setting the same layer again notifies nobody.
    if (std::exchange(layer_, layer) != layer) TheWorld().Rearranged(*this);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) TheWorld().Reconcile(*this);
}

bool Object::IsTemplate() const {
    // The root's scene is the one that counts: `KeepAcrossLoads` changes only the root, so a
    // child's own `scene_` can be out of date.
    return transform_->Root().object().scene_ == &TheWorld().TemplateScene();
}

const std::string& Object::SceneName() const {
    return transform_->Root().object().scene_->name;
}

void Object::KeepAcrossLoads() {
    // A reference, so that the assignment below moves the root and with it the whole tree. A root
    // whose scene is not open stays where it is.
    Scene*& scene = transform_->Root().object().scene_;
    if (scene->open) scene = &TheWorld().KeptScene();
}

Component& Object::Attach(const ClassInfo& type) {
    if (!type.make) throw std::logic_error(fmt::format("{} is not a component that an object can have", type.name));
    Component& component = *owned_.emplace_back(type.make());
    // Class and object are filled in after construction, which is why a component's constructor
    // cannot use them.
    component.class_ = &type;
    component.object_ = this;
    components_.push_back(&component);
    return component;
}

Component& Object::Add(const ClassInfo& type, FunctionRef<void(Component&)> configure) {
    Component& component = Attach(type);
    configure(component);
    TheWorld().Index(component, active_);
    TheWorld().Reconcile(component);
    return component;
}

// Tries this object's own components first, then recurses with the same reach, so a nearer match
// wins. A true from `done` ends the whole search at once.
bool Object::Search(Reach reach, Visitor done) const {
    for (Component* component : components_) {
        if (done(*component)) return true;
    }
    if (reach == Reach::Self) return false;
    if (reach == Reach::Parents) return transform_->parent_ && transform_->parent_->object().Search(reach, done);

    return std::ranges::any_of(transform_->children_, [&](const Transform* child) {
        // Tests the child's own switch rather than `active_`. A search that starts on an inactive
        // object or a template therefore still finds the children that are switched on.
        return (reach == Reach::AllChildren || child->object().activeSelf_) && child->object().Search(reach, done);
    });
}

Handle<Component> Object::Get(std::string_view className) const {
    const ClassInfo* type = FindClass(className);
    for (Component* component : components_) {
        // An unknown class name gives a null `type`, and the result is an empty handle.
        if (type && component->Class().IsA(*type)) return component;
    }
    return {};
}

bool Object::Send(std::string_view message, const Value& argument) {
    if (!active_) return false;

    bool received = false;
    // Works on a list of handles, since a receiver may add or destroy components; those destroyed
    // meanwhile are skipped.
    for (const Handle<Component>& component : GetAll<Component>()) {
        if (!component || !HasOperation(component->Class(), message)) continue;
        Component& receiver = *component;
        Guarded(receiver, message, [&] {
            // The argument is offered first, and the bare call is made only if that was not
            // accepted. If the operation throws, `received` keeps its earlier value.
            const bool tookArgument =
                argument.Holds() != Value::Kind::None && TryCall(receiver, message, {&argument, 1});
            received |= tookArgument || TryCall(receiver, message);
        });
    }
    return received;
}

bool Object::SendUpwards(std::string_view message, const Value& argument) {
    // Fetched before sending, because a receiver may destroy this object or move it to another
    // parent.
    const Handle<Transform> parent = transform_->Parent();
    const bool received = Send(message, argument);
    // The recursive call stands on the left of `||` so that the message climbs on even when it was
    // already received here.
    return (parent && parent->object().SendUpwards(message, argument)) || received;
}

bool Object::Broadcast(std::string_view message, const Value& argument) {
    bool received = false;
    // Each object has one transform, so this lists every object to be reached once, beginning with
    // this one.
    for (const Handle<Transform>& below : GetAllInChildren<Transform>()) {
        received |= below && below->object().Send(message, argument);
    }
    return received;
}

Handle<Object> Spawn(const Handle<Object>& original, Handle<Transform> parent) {
    return SpawnCopy(original, parent, [](Transform&) {});
}

Handle<Object> Spawn(const Handle<Object>& original, Vec3 position, Quat rotation, Handle<Transform> parent) {
    return SpawnCopy(original, parent, [&](Transform& copy) { copy.SetPose(position, rotation); });
}

void Destroy(const Handle<Entity>& target, float delay) {
    if (target) TheWorld().DestroyLater(target, delay);
}

void DestroyNow(const Handle<Entity>& target) {
    if (target) TheWorld().DestroyNow(*target);
}

Handle<Object> FindByName(std::string_view name) {
    const std::size_t slash = name.find('/');
    // For "Ship/Mast/Flag" this goes through the objects named "Ship" and looks for "Mast/Flag"
    // below each. If the path is missing or inactive under one, the next is tried.
    for (const auto& [serial, object] : TheWorld().WithName(name.substr(0, slash))) {
        if (slash == std::string_view::npos) return object;
        const Handle<Transform> below = object->transform().Find(name.substr(slash + 1));
        if (below && below->object().Active()) return below->object();
    }
    return {};
}

Handle<Object> FindByTag(std::string_view tag) {
    const auto& tagged = TheWorld().WithTag(tag);
    return tagged.empty() ? nullptr : tagged.begin()->second;
}

std::vector<Handle<Object>> FindAllByTag(std::string_view tag) {
    std::vector<Handle<Object>> found;
    // Copied into handles, so the caller may destroy or retag objects while going through the
    // result.
    for (const auto& [serial, object] : TheWorld().WithTag(tag)) found.emplace_back(object);
    return found;
}

void SearchClass(const ClassInfo& type, FunctionRef<bool(Component&)> done) {
    for (const auto& [serial, component] : TheWorld().OfClass(type)) {
        if (done(*component)) return;
    }
}

}  // namespace quarry
