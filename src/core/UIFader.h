#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Image;

/// A lasting overlay that covers the screen with a colour and uncovers it again, on game time.
class UIFader : public Behaviour {
public:
    /// How far each channel moves in a second.
    float speed = 2;
    Color fadeInColor = kBlack;
    Color fadeOutColor = kBlack;
    Handle<Image> image;

    /// Covers the screen. Ignored, with its action, while that is already under way; likewise `FadeOut`.
    void FadeIn(Callback<> action = {});
    void FadeOut(Callback<> action = {});
    /// Covers the screen, uncovers it, and then calls `action`.
    void Fade(Callback<> action = {}) { Fade({}, std::move(action)); }
    void Fade(Callback<> fadeInAction, Callback<> fadeOutAction);
    /// One frame's step.
    void FadeColor(Color target);

private:
    void OnCreate() override;

    Routine Blend(Color from, Color to, Callback<> action);

    static inline Handle<UIFader> instance_;

    RoutineHandle fadingIn_;
    RoutineHandle fadingOut_;
};

}  // namespace quarry
