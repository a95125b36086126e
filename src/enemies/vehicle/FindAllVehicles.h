#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Goes on the parent of a level's vehicles, and lists those that the level begins with.
class FindAllVehicles : public Behaviour {
public:
    std::vector<Handle<Object>> vehicles;

    /// The one that was created last.
    static Handle<FindAllVehicles> Instance() { return instance_; }

private:
    void OnCreate() override;

    static inline Handle<FindAllVehicles> instance_;
};

}  // namespace quarry
