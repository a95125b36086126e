#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace quarry {

class Rig;

/// What the clip player and the animator share: once a frame, after `OnFrame`, they pose the objects below them and
/// then raise the events that their clips have passed.
class Animated : public Component {
public:
    /// Runs on while game time is stopped or slowed, as a popup's animation must.
    bool realTime = false;

    ~Animated() override;

protected:
    Animated();

    Rig& rig();
    /// Notes the events between two times of playing a clip.
    void PassEvents(const AnimationClip& clip, float from, float to, WrapMode mode);

    void OnEnable() override;

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;

    void PlayFrame();
    void Raise(const AnimationClip::Cue& cue);
    std::vector<Handle<Entity>> Receivers(const AnimationClip::Cue& cue) const;

    std::unique_ptr<Rig> rig_;
    std::vector<const AnimationClip::Cue*> dueEvents_;
    int playedInFrame_ = -1;
};

}  // namespace quarry
