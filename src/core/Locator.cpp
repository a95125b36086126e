/*
 * Keeps a run-wide list of components, each with its dynamic class, so that lookups can compare
 * exact types. Add appends without checking for duplicates, Provide appends or hands over to
 * Overwrite, and Overwrite replaces a live entry of the same class or appends a new one.
 */
#include "core/Locator.h"

#include <algorithm>

#include "engine/base/RunStatic.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

RunStatic<std::vector<Locator::Entry>> entries;

// Takes the class from the live component, so `service` must exist. The pointer stays valid
// because type_info objects last as long as the program.
Locator::Entry EntryFor(Component& service) {
    return {service, &typeid(service)};
}

// Null is a valid argument and prints as "null", so the listing below can pass on whatever `Find`
// returns.
std::string Describe(const Component* component) {
    return component ? fmt::format("{} ({})", component->object().Name(), component->Class().name) : "null";
}

}  // namespace

REFLECT(Locator, STATE(Count));

void Locator::OnCreate() {
    KeepFirst(instance, *this);
}

void Locator::Add(Handle<Component> service) {
    std::erase_if(*entries, [](const Entry& entry) { return !entry.component; });
    entries->push_back(EntryFor(*service));
}

void Locator::Provide(Handle<Component> service, bool overwrite) {
    const Entry entry = EntryFor(*service);
    if (overwrite) {
        Overwrite(service);
    } else if (!ContainsTypeOf(*entry.type)) {
        entries->push_back(entry);
    }
}

void Locator::Overwrite(Handle<Component> service) {
    const Entry entry = EntryFor(*service);
    // Replacing in place keeps the entry's position in the list.
    if (const int index = IndexOf(*entry.type); index >= 0) {
        (*entries)[index] = entry;
    } else {
        entries->push_back(entry);
    }
}

const std::vector<Locator::Entry>& Locator::Service() {
    return *entries;
}

// Dead entries are skipped, and -1 means that no live one has this exact class.
int Locator::IndexOf(const std::type_info& type) {
    const auto match = std::ranges::find_if(*entries, [&](const Entry& e) { return e.component && *e.type == type; });
    return match == entries->end() ? -1 : static_cast<int>(match - entries->begin());
}

bool Locator::ContainsTypeOf(const std::type_info& type) {
    return std::ranges::any_of(*entries, [&](const Entry& entry) { return *entry.type == type; });
}

void Locator::PrintAllServices(const Component& requestedBy) {
    Log::Info("<color=cyan>I.PrintAllServices().requestedBy: {}</color>\n", Describe(&requestedBy));
    for (const Entry& entry : *entries) {
        Log::Info("<color=blue>I.PrintAllServices().services: {}</color>\n", Describe(entry.component.Find()));
    }
}

}  // namespace quarry
