#pragma once

#include <span>

#include "records/ComponentProxy.h"

namespace quarry {

/// One component's slot in an object record. Conversions hand records on, so two slots may share one.
struct ComponentDetails {
    std::string name = "None";
    /// It keeps the component's place in the chain of names, but carries no values.
    bool ignored = true;
    std::shared_ptr<ComponentProxy> proxy;

    ComponentDetails() = default;
    explicit ComponentDetails(std::shared_ptr<ComponentProxy> record);
    /// Warns of a component that has no record class, unless it is one to ignore.
    ComponentDetails(Component& inGameComponent, std::span<const std::string_view> componentsToIgnore);

    bool operator==(const ComponentDetails& other) const;
    std::string ToString() const { return ignored ? "ignored " + name : name; }
};

}  // namespace quarry
