/*
 * Turns what the bot wants in a frame into key and mouse events. Keys gather in one set until Send
 * compares it with those already down and feeds only the changes, so Send belongs after the
 * choices and before the frame. The mouse skips this and moves at once.
 */
#include "playtest/bot/Controls.h"

#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/SmoothMouseLook.h"

namespace quarry::playtest {

void Controls::Pump(Key key) {
    constexpr int kFramesEachWay = 4;
    // Frames 0 to 3 hold the key; frames 4 to 7 leave it out, so Send releases it.
    if (Time::FrameCount() / kFramesEachWay % 2 == 0) Hold(key);
}

void Controls::Walk(Vec3 direction) {
    // Just under the sine of 22.5 degrees, which splits the circle into eight. At 30 degrees to
    // the right, x is 0.5 and z 0.87, so W and D are both held; at 10 degrees, only W.
    constexpr float kEighthOfATurn = 0.38f;
    const Vec3 relative = Euler(0, -Camera::Main()->transform().Angles().y, 0) * Normalize(Flat(direction));
    if (std::abs(relative.z) > kEighthOfATurn) Hold(relative.z > 0 ? Key::W : Key::S);
    if (std::abs(relative.x) > kEighthOfATurn) Hold(relative.x > 0 ? Key::D : Key::A);
}

float Controls::TurnTo(const FPSPlayer& player, Vec3 point) {
    // The view trails the mouse, so a greater share would overshoot. The limit is about a person's.
    constexpr float kShare = 0.2f;
    constexpr float kMostDegreesAFrame = 6;
    constexpr float kAxisPerPixel = 0.1f;

    const Transform& eyes = Camera::Main()->transform();
    const Vec3 now = eyes.Angles();
    const Vec3 wanted = EulerAngles(LookRotation(point - eyes.Position()));
    // DeltaAngle takes the short way round: from 350 to 10 is 20 degrees, not -340.
    const Vec2 off{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
    const float degreesPerPixel = kAxisPerPixel * std::max(player.MouseLookComponent->sensitivityAmt, 0.1f);
    InputFeed::MouseBy(ClampLength(off * kShare, kMostDegreesAFrame) / degreesPerPixel);
    return Length(off);
}

void Controls::Send() {
    for (Key key : held_) {
        if (!wanted_.contains(key)) InputFeed::KeyUp(key);
    }
    for (Key key : wanted_) {
        if (!held_.contains(key)) InputFeed::KeyDown(key);
    }
    // The wishes start empty again, so a key stays down only if it is asked for each frame.
    held_ = std::exchange(wanted_, {});
}

void Controls::LetGo() {
    wanted_.clear();
    Send();
}

}  // namespace quarry::playtest
