#pragma once

#include <cstdint>

#include "engine/math/Rotation.h"

namespace quarry {

/// A seeded sequence that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Bits();
    /// From `low` up to but not including `high`; `low` when they are equal.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Real(float low = 0, float high = 1);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

private:
    std::uint64_t state_;
};

/// The run's own sequence, seeded by the host. Main thread only, and never from drawing code.
RandomStream& Random();

}  // namespace quarry
