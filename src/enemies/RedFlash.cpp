/*
 * Turns the added renderers red for a while, then gives them back the colours they had when added.
 */
#include "enemies/RedFlash.h"

#include "engine/render/Renderer.h"

namespace quarry {

void RedFlash::Add(Handle<Renderer> part) {
    if (part) parts_.push_back({part, part->MaterialColor()});
}

void RedFlash::Play(Behaviour& owner, float seconds) {
    // An earlier flash would otherwise restore the colours in the middle of this one.
    Stop();
    running_ = owner.Start(FlashDamage(seconds));
}

Routine RedFlash::FlashDamage(float seconds) {
    for (const Part& part : parts_) {
        if (part.renderer) part.renderer->SetMaterialColor(kRed);
    }
    co_await WaitForSeconds(seconds);
    for (const Part& part : parts_) {
        if (part.renderer) part.renderer->SetMaterialColor(part.color);
    }
}

}  // namespace quarry
