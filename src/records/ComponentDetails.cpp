/*
 * Pairs a component's name with its captured values, when a record class exists for that name.
 */
#include "records/ComponentDetails.h"

#include "engine/base/Log.h"
#include "records/EnemyExporterExtensionMethods.h"

namespace quarry {

// Members initialize in declaration order, so the name is read before `record` is moved from.
// `record` must not be null.
ComponentDetails::ComponentDetails(std::shared_ptr<ComponentProxy> record)
    : name(record->ComponentName()), ignored(false), proxy(std::move(record)) {}

ComponentDetails::ComponentDetails(Component& inGameComponent, std::span<const std::string_view> componentsToIgnore)
    : name(EnemyExporterExtensionMethods::TypeName(&inGameComponent)) {
    // Leaves `ignored` at its default of true and the slot without a record.
    if (std::ranges::count(componentsToIgnore, name) > 0) return;

    proxy = ComponentProxy::Make(name);
    ignored = !proxy;
    if (proxy) {
        proxy->CopyComponentValuesIntoProxy(inGameComponent);
    } else {
        Log::Warning("There is no proxy class for \"{}\"", name);
    }
}

bool ComponentDetails::operator==(const ComponentDetails& other) const {
    if (name != other.name || ignored != other.ignored) return false;
    // When either side lacks a record the pointers are compared: two empty slots agree, an empty
    // and a filled one do not.
    return proxy && other.proxy ? proxy->Equals(*other.proxy) : proxy == other.proxy;
}

}  // namespace quarry
