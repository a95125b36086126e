/*
 * Turns a scene object into a record and puts such a record back into a scene. Recording makes one
 * slot for each component and notes the template. Placing finds the template, lets the converter
 * swap in a newer record, checks that the components agree, and only then pastes the values into a
 * fresh copy. The order of the slots ties it all together, because slots and components are
 * matched by index. A failed placement leaves an empty object whose name tells the reason.
 */
#include "records/GameObjectProxy.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "records/Converter.h"
#include "records/EnemyExporterExtensionMethods.h"

namespace quarry {
namespace {

// Handed to every slot as it is recorded. These components still get a slot, since the slots must
// match the object's components one for one.
constexpr std::string_view kComponentsToIgnore[] = {"MeshFilter", "MeshRenderer", "Rigidbody"};

std::string Joined(const std::vector<std::string>& names) {
    return fmt::to_string(fmt::join(names, ", "));
}

void CreateEmptyPlaceholderObject(std::string name, const Handle<Transform>& parent) {
    Object::Create(std::move(name))->transform().SetParent(parent);
}

}  // namespace

// The template details already exist here, made by the member's initializer, so they can be filled
// in at once.
GameObjectProxy::GameObjectProxy(const Object& gameObject) : name(gameObject.Name()) {
    for (Component* component : gameObject.Components()) components.emplace_back(*component, kComponentsToIgnore);
    prefabDetails->SetDetailsForPrefabOfObject(gameObject);
}

// The name starts out empty here, not as the header's default text, and the template details stay
// at their defaults until someone sets them.
GameObjectProxy::GameObjectProxy(const std::vector<std::shared_ptr<ComponentProxy>>& desiredComponents)
    : name(), components(desiredComponents.begin(), desiredComponents.end()) {}

// Ignored slots and slots without a proxy are named too; the comparison with a live object needs
// the full list.
std::vector<std::string> GameObjectProxy::GetComponentNames() const {
    std::vector<std::string> names;
    for (const ComponentDetails& slot : components) names.push_back(slot.name);
    return names;
}

AssetReferences GameObjectProxy::GetAllAssetReferences() const {
    AssetReferences all;
    for (const ComponentDetails& slot : components) {
        if (slot.proxy) Append(all, slot.proxy->GetAllAssetReferences());
    }
    return all;
}

std::string GameObjectProxy::ToString() const {
    return fmt::format("GameObjectProxy named: {} with {}", name, Joined(GetComponentNames()));
}

bool GameObjectProxy::Equals(const GameObjectProxy* other, bool verbose) const {
    // Always returns false, so that each check can log its reason and leave in one statement.
    const auto unequal = [&](const std::string& why) {
        if (verbose) Log::Warning("Proxy GameObject A {}", why);
        return false;
    };
    if (!other) return unequal("== B? B is null");
    // Comes after the null check because it reads the other record, and before the remaining
    // checks so that the full report appears even when one of them fails. A difference in the
    // slots alone is told only by this report.
    if (verbose) Log::Info("{}", ComparisonWith(*other));

    if (components.size() != other->components.size()) {
        return unequal(fmt::format("has {} components, while B has {}", components.size(), other->components.size()));
    }
    if (name != other->name) return unequal(fmt::format("is named {}, but B is {}", name, other->name));
    return components == other->components;
}

std::string GameObjectProxy::ComparisonWith(const GameObjectProxy& other) const {
    const std::vector<ComponentDetails>& a = components;
    const std::vector<ComponentDetails>& b = other.components;
    std::string report = "Detailed comparison of GameObject A vs GameObject B\n";
    report += fmt::format("name: {} == {}? {}\n", name, other.name, name == other.name);
    report += fmt::format("components: {} == {}? {}\n", a.size(), b.size(), a.size() == b.size());

    // Runs to the end of the longer list. With 3 slots against 2, the row for index 2 shows ----
    // on the shorter side and the verdict Nope.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const auto text = [i](const auto& slots) { return i < slots.size() ? slots[i].ToString() : "----"; };
        const std::string verdict = i < a.size() && i < b.size() ? fmt::to_string(a[i] == b[i]) : "Nope";
        report += fmt::format("{}: {} == {}? {}\n", i, text(a), text(b), verdict);
    }
    return report;
}

bool GameObjectProxy::CanPasteOntoGameObject(const Object& target) const {
    const std::vector<std::string> present = EnemyExporterExtensionMethods::GetComponentNames(target);
    const std::vector<std::string> recorded = GetComponentNames();
    if (present == recorded) return true;

    Log::Warning("Cannot paste values from proxy into gameobjects. (Click for details).\nProxy: {}\nGameObj: {}",
                 Joined(recorded), Joined(present));
    Log::Warning("GameObjectContents: {}, proxyContents: {}", Joined(present), Joined(recorded));
    return false;
}

void GameObjectProxy::PasteProxyObjectsIntoComponents(Object& gameObject) const {
    // The loop below uses one index for both lists, which holds only when the object has the very
    // components that the slots name.
    if (!CanPasteOntoGameObject(gameObject)) return;

    gameObject.SetName(name);
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentDetails& slot = components[i];
        Component& component = *gameObject.Components()[i];
        Log::Info("PPOIC {} -> {}", slot.name, component.Class().name);
        // The component keeps the values it came with.
        if (slot.ignored || !slot.proxy) continue;

        Log::Info("<color=blue><b>realCompoent {}</b></color>", name);
        slot.proxy->PasteProxyValuesIntoComponent(component);
    }
}

bool GameObjectProxy::PlaceInScene(const Handle<Transform>& parent) const {
    const Handle<Object> prefab = prefabDetails->FindPrefab();
    if (!prefab) {
        const std::string message = prefabDetails->ToHelpfulStringForMissingPrefab();
        Log::Error("{}", message);
        CreateEmptyPlaceholderObject(message, parent);
        return false;
    }
    // The newer record looks up its own template and runs through all these steps itself, so its
    // result is the final one and nothing of this record is pasted.
    if (const auto newer = Converter::UpdateIfNeeded(*this, *prefab)) return newer->PlaceInScene(parent);

    // Checked on the template before anything is copied; otherwise the paste would quietly do
    // nothing and leave a copy with the template's values.
    if (!CanPasteOntoGameObject(*prefab)) {
        CreateEmptyPlaceholderObject(fmt::format("Could not paste settings from '{}' into '{}'", name, prefab->Name()),
                                     parent);
        return false;
    }
    PlaceCopyOf(prefab, parent);
    return true;
}

void GameObjectProxy::PlaceCopyOf(const Handle<Object>& prefab, const Handle<Transform>& parent) const {
    // Below an inactive object the copy sleeps, so that it wakes with the recorded values and not the template's.
    const Handle<Object> cradle = Object::Create("Cradle");
    cradle->SetActive(false);
    // The cradle is still used as a parent below, so this relies on the removal taking effect
    // later than this method.
    Destroy(cradle);

    const Handle<Object> copy = Spawn(prefab, cradle->transform());
    PasteProxyObjectsIntoComponents(*copy);
    // Must come after the paste and before the cradle goes: leaving the inactive cradle is what
    // lets the copy wake, and staying would take it down with the cradle.
    copy->transform().SetParent(parent);
}

}  // namespace quarry
