/*
 * Creates, copies, switches, finds and destroys the objects of a run. `Reconcile` first settles
 * which objects are active, updating the search indexes on the way, and then calls the hooks of
 * the components affected. Destruction takes the same path with `dying_` set, then moves the
 * entities to `destroyed_`, where their memory lasts until `FreeDestroyed`. Hooks may create,
 * destroy or switch things meanwhile, so loops that call them use snapshots or handles, or repeat
 * until nothing is left.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Clock.h"

namespace quarry {

namespace {

// Adding an entity twice, or removing one that is not there, changes nothing. A bucket goes with
// its last entity, and references to it from `Bucket` end then too.
template <class Index, class Key, class T>
void Enlist(Index& index, const Key& key, T& entity, bool present) {
    if (present) {
        index[key].emplace(entity.Serial(), &entity);
    } else if (const auto bucket = index.find(key); bucket != index.end()) {
        bucket->second.erase(entity.Serial());
        if (bucket->second.empty()) index.erase(bucket);
    }
}

template <class Index, class Key>
const typename Index::mapped_type& Bucket(const Index& index, const Key& key) {
    static const typename Index::mapped_type empty;
    const auto bucket = index.find(key);
    return bucket == index.end() ? empty : bucket->second;
}

std::vector<Object*> Tree(Object& root) {
    std::vector<Object*> tree;
    ForEachInTree(root, [&](Object& object) { tree.push_back(&object); });
    return tree;
}

}  // namespace

void ForEachInTree(Object& root, FunctionRef<void(Object&)> visit) {
    visit(root);
    for (Transform* child : root.transform().ChildrenInPlace()) ForEachInTree(child->object(), visit);
}

World::World() {
    const Node& order = Content::Project()["order"];
    order.AllowOnly({"first", "last"});
    const auto rank = [&](const Node& names, int next) {
        // A program that lacks a layer of the game lacks its classes too.
        for (const Node& name : names.Items()) order_[FindClass(name.Text())] = next++;
    };
    // Three names in `first` get -3, -2 and -1, and those in `last` count up from 1, which leaves
    // 0 for classes not listed. A class named in both has its rank from `last`, which is written
    // second.
    rank(order["first"], -static_cast<int>(order["first"].Items().size()));
    rank(order["last"], 1);
}

int World::OrderOf(const ClassInfo& type) const {
    // The nearest listed class wins, so a derived class takes its base's rank unless it has its
    // own.
    for (const ClassInfo* c = &type; c; c = c->Base()) {
        if (const auto listed = order_.find(c); listed != order_.end()) return listed->second;
    }
    return 0;
}

Scene& World::AddScene(std::string name) {
    return scenes_.emplace_back(Scene{std::move(name)});
}

void World::RemoveScene(Scene& scene) {
    // What is destroyed may leave new objects behind.
    for (std::vector<Object*> roots; !(roots = Roots([&](const Scene& s) { return &s == &scene; })).empty();) {
        for (Object* root : roots) {
            // The hooks of an earlier root may have moved this one to another scene. The pointer
            // is still good, because destroyed objects are kept until `FreeDestroyed`.
            if (root->scene_ == &scene) Destroy(*root);
        }
    }
    const auto place = std::ranges::find(scenes_, &scene, [](const Scene& s) { return &s; });
    // Splicing keeps the scene's address, which its destroyed objects still hold in `scene_`.
    removedScenes_.splice(removedScenes_.end(), scenes_, place);
}

void World::OpenScene(Scene& scene, bool replaceOthers) {
    if (replaceOthers) {
        // Listed beforehand, because a load that is requested as they go removes the scenes that are not open yet.
        std::vector<Scene*> others;
        for (Scene& other : scenes_) {
            if (other.open && &other != active_) others.push_back(&other);
        }
        for (Scene* other : others) RemoveScene(*other);
        // The active scene goes last: it takes in whatever the others create as they go.
        RemoveScene(*active_);
        active_ = &scene;
        Clock::Current().sceneOpened = Clock::Current().game;
    }
    scene.open = true;
    Reconcile(Roots([&](const Scene& s) { return &s == &scene; }));
}

std::vector<Object*> World::Roots(FunctionRef<bool(const Scene&)> of) const {
    std::vector<Object*> roots;
    for (const auto& [serial, object] : objects_) {
        if (!object->transform().parent_ && of(*object->scene_)) roots.push_back(object.get());
    }
    return roots;
}

Object& World::Create(std::string name, Scene& scene, Transform* parent) {
    std::unique_ptr<Object> created(new Object(std::move(name), scene));
    // `std::move` is only a cast here, so the serial is read before the map takes the pointer.
    Object& object = *objects_.emplace(created->Serial(), std::move(created)).first->second;
    if (parent) object.transform().Link(parent);
    return object;
}

struct World::Pairing {
    const Entity* original;
    Entity* copy;
};

Object& World::Copy(const Object& original, Transform* parent) {
    std::vector<Pairing> pairs;
    Object& copy = CopyTree(original, nullptr, pairs);

    std::unordered_map<const Entity*, Entity*> copyOf;
    for (const Pairing& pair : pairs) copyOf.emplace(pair.original, pair.copy);
    // A reference into the copied tree is turned to the copy, and one to anything outside is kept.
    // If a component of A points at A's child B, its copy points at the new B. That needs the
    // finished `pairs`, so configuration is copied after the whole tree exists.
    const auto remap = [&](Entity* entity) {
        const auto found = copyOf.find(entity);
        return found == copyOf.end() ? entity : found->second;
    };
    for (const Pairing& pair : pairs) {
        pair.copy->Class().CopyConfigured(dynamic_cast<void*>(pair.copy), dynamic_cast<const void*>(pair.original),
                                          remap);
    }

    // Only now, since the parent may be part of the original.
    if (parent) copy.transform().Link(parent);
    return copy;
}

Object& World::CopyTree(const Object& original, Transform* parent, std::vector<Pairing>& pairs) {
    // The copy goes into the active scene, whichever scene the original is in. `active_` is not
    // copied; a later `Reconcile` decides it.
    Object& copy = Create(original.name_, *active_, parent);
    copy.tag_ = original.tag_;
    copy.templateName_ = original.templateName_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.static_ = original.static_;
    copy.transform().localPosition_ = original.transform().localPosition_;
    copy.transform().localRotation_ = original.transform().localRotation_;
    copy.transform().localScale_ = original.transform().localScale_;

    pairs.push_back({&original, &copy});
    for (const Component* component : original.components_) {
        // `Create` has already given the copy its transform, so that one is paired and not
        // attached again.
        const bool isTransform = component == &original.transform();
        pairs.push_back({component, isTransform ? &copy.transform() : &copy.Attach(component->Class())});
    }
    for (const Transform* child : original.transform().children_) CopyTree(child->object(), &copy.transform(), pairs);
    return copy;
}

void World::Reconcile(std::span<Object* const> roots) {
    // Every switch is settled before anyone is told, so that the first to hear already sees the whole change.
    std::vector<Component*> affected;
    for (Object* root : roots) UpdateActivity(*root, affected);

    // The engine's own components come first: a behaviour can use its collider or its sound as soon as it wakes.
    std::vector<std::tuple<bool, int, std::uint64_t, Component*>> queue;
    queue.reserve(affected.size());
    // The pointer becomes a bool, and false sorts first: a collider with (false, 0, 9) precedes a
    // behaviour with (true, -1, 3). Among behaviours the project's order decides, then the serial.
    for (Component* c : affected) queue.emplace_back(dynamic_cast<Behaviour*>(c), OrderOf(c->Class()), c->Serial(), c);
    std::ranges::sort(queue);
    // A hook may destroy a component still in the queue. Its memory lasts, and the call then sees
    // `dying_` and does not wake it.
    for (const auto& entry : queue) Reconcile(*std::get<Component*>(entry));
}

void World::UpdateActivity(Object& object, std::vector<Component*>& affected) {
    const Transform* parent = object.transform().parent_;
    const bool active =
        object.activeSelf_ && !object.dying_ && (parent ? parent->object().active_ : object.scene_->open);
    // Without a change here the walk stops, so an object whose own switch changed must itself be
    // passed as a root. Children read their parent's `active_`, which is why it is set before
    // going down.
    if (active == object.active_) return;

    object.active_ = active;
    Index(object, active);
    for (Component* component : object.components_) {
        Index(*component, active);
        if (!active) component->LeaveScene();
        affected.push_back(component);
    }
    for (Transform* child : object.transform().children_) UpdateActivity(child->object(), affected);
}

void World::Reconcile(Component& component) {
    const auto present = [&] { return component.object().active_ && !component.dying_; };
    // A disabled component gets `OnCreate` too, once its object is active. The flag is set first,
    // so that a nested call cannot repeat the hook.
    if (!component.created_ && present()) {
        component.created_ = true;
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    }

    // Asked again, since `OnCreate` may have switched off or destroyed the object. `running_` also
    // changes before its hook, so nested calls compare with the new state.
    const bool running = present() && component.enabled_;
    if (running == component.running_) return;
    component.running_ = running;
    if (running) {
        component.JoinFrame();
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::Rearranged(Object& root) {
    for (const Handle<Component>& component : root.GetAllInChildren<Component>()) {
        if (component && component->running_) Guarded(*component, "OnRearranged", [&] { component->OnRearranged(); });
    }
}

void World::DestroyLater(const Handle<Entity>& target, float delay) {
    doomed_.push_back({target, Clock::Current().game + (delay > 0 ? delay : 0)});
}

void World::DestroyDue() {
    const double now = Clock::Current().game + Clock::kSlack;
    for (std::size_t i = 0; i < doomed_.size(); ++i) {  // the list may grow meanwhile
        // An entry added meanwhile without delay is due in this same pass. A target listed twice
        // is destroyed once, because its handle is empty by the second entry.
        if (doomed_[i].target && doomed_[i].due <= now) DestroyNow(*doomed_[i].target);
    }
    std::erase_if(doomed_, [](const Doomed& entry) { return !entry.target; });
}

void World::DestroyNow(Entity& target) {
    if (auto* object = dynamic_cast<Object*>(&target)) {
        Destroy(*object);
    } else {
        Destroy(static_cast<Component&>(target));
    }
}

void World::DestroyAll() {
    while (!objects_.empty()) {
        // What is kept across loads goes last, since everything else may still call on it.
        for (Object* root : Roots([&](const Scene& s) { return s.open && &s != &kept_; })) Destroy(*root);
        for (Object* root : Roots([&](const Scene& s) { return &s == &kept_; })) Destroy(*root);
        for (Object* root : Roots([](const Scene& s) { return !s.open; })) Destroy(*root);
    }
}

void World::Destroy(Object& root) {
    if (root.dying_) return;

    // The whole tree is marked before anyone is told, so a hook that tries to destroy part of it
    // returns at once.
    ForEachInTree(root, [](Object& object) { object.dying_ = true; });
    Reconcile(root);
    for (Object* object : Tree(root)) {
        // The loop runs over a copy, as `OnDestroy` may change the list.
        for (Component* component : std::vector(object->components_)) Retire(*component);
    }

    // Handles hold until here, so that the parts of one tree can still reach each other in `OnDestroy`.
    root.transform().Link(nullptr);
    // Listed again, to take in objects that `OnDestroy` added below the root; those have not been
    // marked yet.
    for (Object* object : Tree(root)) {
        object->dying_ = true;
        object->Life().End();
        for (Component* component : object->components_) component->Life().End();
        if (auto owner = objects_.extract(object->Serial())) destroyed_.push_back(std::move(owner.mapped()));
    }
}

void World::Destroy(Component& component) {
    Object& object = component.object();
    if (&component == &object.transform()) return Destroy(object);
    if (component.dying_) return;

    Index(component, false);
    // Searches by class no longer find the component, but it stays in `components_` through its
    // last hooks.
    Retire(component);
    component.Life().End();
    std::erase(object.components_, &component);
    const auto owner = std::ranges::find(object.owned_, &component, &std::unique_ptr<Component>::get);
    destroyed_.push_back(std::move(*owner));
    object.owned_.erase(owner);
}

void World::Retire(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    Reconcile(component);
    // A component that was never active had no `OnCreate`, so it goes without `OnDestroy`. The
    // `Reconcile` above has already sent `OnDisable` if it was running.
    if (component.created_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.LeaveScene();
}

// Destructors may add to `destroyed_`, so it is emptied through a temporary until nothing new
// turns up. Scenes go last, because the objects point to them.
void World::FreeDestroyed() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
    removedScenes_.clear();
}

void World::Index(Object& object, bool present) {
    Enlist(names_, object.name_, object, present);
    if (!object.tag_.empty()) Enlist(tags_, object.tag_, object, present);
}

void World::Index(Component& component, bool present) {
    // The last of the chain is `Component` itself, which nobody searches for.
    for (const ClassInfo* type = &component.Class(); type->Base(); type = type->Base()) {
        // Entered under its own class and its bases, so a search for a base finds derived
        // components. One that is dying is not entered again.
        Enlist(classes_, type, component, present && !component.dying_);
    }
}

const World::ByAge<Object>& World::WithName(std::string_view name) const {
    return Bucket(names_, std::string(name));
}

const World::ByAge<Object>& World::WithTag(std::string_view tag) const {
    return Bucket(tags_, std::string(tag));
}

const World::ByAge<Component>& World::OfClass(const ClassInfo& type) const {
    return Bucket(classes_, &type);
}

}  // namespace quarry
