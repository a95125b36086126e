/*
 * Keeps one current finder in a static handle, and the static operations work on its list. Lookup
 * walks the entries in order and returns the first exact class match, either the entry itself or a
 * component of a listed object. Without a finder, they do nothing or return an empty result.
 */
#include "core/Finder.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Finder, CONFIGURED(item));

void Finder::OnCreate() {
    // The old finder must go first, since the next line drops the handle to it.
    Destroy(instance_);
    instance_ = this;
}

const std::vector<Handle<Entity>>& Finder::Item() {
    static const std::vector<Handle<Entity>> kNone;
    return instance_ ? instance_->item : kNone;
}

Entity* Finder::Find(const std::type_info& type) {
    if (!instance_) return nullptr;
    for (const Handle<Entity>& entry : instance_->item) {
        if (!entry) continue;
        // `typeid` on a reference gives the dynamic class, so a derived class does not match its
        // base. `Get` relies on this exact match for its cast.
        if (Entity& entity = *entry; typeid(entity) == type) return &entity;
        if (const auto object = entry.As<Object>()) {
            for (Component* component : object->Components()) {
                if (typeid(*component) == type) return component;
            }
        }
    }
    return nullptr;
}

void Finder::Add(Handle<Entity> value) {
    if (!instance_) return;
    std::erase_if(instance_->item, [](const Handle<Entity>& entry) { return !entry; });
    // Find also looks inside listed objects, so a component whose class one of them already holds
    // is not added.
    if (Entity& entity = *value; !Find(typeid(entity))) instance_->item.push_back(value);
}

void Finder::Remove(Handle<Entity> value) {
    if (!instance_) return;
    auto& items = instance_->item;
    if (const auto entry = std::find(items.begin(), items.end(), value); entry != items.end()) items.erase(entry);
}

void Finder::Clear() {
    if (instance_) instance_->item.clear();
}

}  // namespace quarry
