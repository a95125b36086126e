#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace quarry {

class Renderer;

/// Turns the parts of a body red for a moment when it is hit.
class RedFlash {
public:
    /// Adds a part, and remembers its present colour as the one to go back to. An empty handle is ignored.
    void Add(Handle<Renderer> part);
    /// Starts the flash, or starts it over, as a routine of `owner`, which must hold this object.
    void Play(Behaviour& owner, float seconds = 0.5f);
    /// Leaves the colours as they are.
    void Stop() const { running_.Stop(); }

private:
    struct Part {
        Handle<Renderer> renderer;
        Color color;
    };

    Routine FlashDamage(float seconds);

    std::vector<Part> parts_;
    RoutineHandle running_;
};

}  // namespace quarry
