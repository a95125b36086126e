#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Run.h"

namespace quarry {

/// Which behaviours take each step of the frame, and in what order.
class FrameLists final : public System {
public:
    enum Step { kStart, kPhysicsStep, kFrame, kLateFrame, kImmediateDraw, kStepCount };

    /// Puts a behaviour that has begun to run on the lists. It leaves them by itself once it no longer runs.
    void Join(Behaviour& behaviour);
    static void Decline(Behaviour& behaviour, Step step) { behaviour.uninterested_ |= Bit(step); }

    void StartNewcomers();
    /// Starts the newcomers, then calls everyone on the list. Those who join meanwhile wait for the next time.
    void Take(Step step);

private:
    struct Entry {
        int order;
        std::uint64_t serial;
        Handle<Behaviour> behaviour;

        bool operator<(const Entry& other) const {
            return std::tie(order, serial) < std::tie(other.order, other.serial);
        }
    };
    struct List {
        std::vector<Entry> sorted;
        std::vector<Entry> joined;
    };

    static std::uint8_t Bit(Step step) { return static_cast<std::uint8_t>(1 << step); }
    static bool Wants(const Entry& entry, Step step);
    static void Call(Behaviour& behaviour, Step step);
    void Walk(Step step);

    std::array<List, kStepCount> lists_;
};

}  // namespace quarry
