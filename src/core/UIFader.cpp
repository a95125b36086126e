/*
 * Fades an image between clear and a colour, with one routine and one handle for each direction.
 * The first fader is kept for the run and is the only one added to the `Locator`.
 */
#include "core/UIFader.h"

#include "core/Locator.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace quarry {

REFLECT(UIFader, CONFIGURED(speed, fadeInColor, fadeOutColor, image), OVERLOAD(FadeIn), OVERLOAD(FadeOut),
        OVERLOAD(Fade), OPERATIONS(FadeColor));

void UIFader::OnCreate() {
    if (KeepFirst(instance_, *this)) Locator::Add(this);
}

void UIFader::FadeIn(Callback<> action) {
    if (!fadingIn_) fadingIn_ = Start(Blend(kClear, fadeInColor, std::move(action)));
}

void UIFader::FadeOut(Callback<> action) {
    if (!fadingOut_) fadingOut_ = Start(Blend(fadeOutColor, kClear, std::move(action)));
}

void UIFader::Fade(Callback<> fadeInAction, Callback<> fadeOutAction) {
    // The callbacks are captured by copy, since this call returns long before the screen is
    // covered.
    FadeIn({this, [=, this] {
                fadeInAction();
                FadeOut(fadeOutAction);
            }});
}

Routine UIFader::Blend(Color from, Color to, Callback<> action) {
    // When both colours are equal, the action runs without waiting a frame.
    for (image->color = from; image->color != to;) {
        FadeColor(to);
        co_await NextFrame();
    }
    action();
}

void UIFader::FadeColor(Color target) {
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        // At `speed` 2, a channel going from 0 to 1 takes half a second.
        image->color.*channel = MoveTowards(image->color.*channel, target.*channel, Time::Delta() * speed);
    }
}

}  // namespace quarry
