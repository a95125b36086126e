#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace quarry {

class Rig;

/// What the clip player and the animator share: once a frame, after `OnFrame`, they pose the objects below them.
class Animated : public Component {
public:
    /// Runs on while game time is stopped or slowed, as a popup's animation must.
    bool realTime = false;

    ~Animated() override;

protected:
    Animated();

    Rig& rig();

    void OnEnable() override;

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;

    std::unique_ptr<Rig> rig_;
    int advancedInFrame_ = -1;
};

}  // namespace quarry
