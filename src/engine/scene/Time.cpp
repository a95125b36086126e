/*
 * Keeps the one clock that Run resets at its start and advances each frame. BeginFrame adds real
 * and scaled time, BeginStep uses up the scaled time in fixed steps, and Now and Delta switch to
 * the step's time while one is running.
 */
#include "engine/scene/Time.h"

#include "engine/math/Scalar.h"
#include "engine/scene/Clock.h"

namespace quarry {

namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr float kFastestScale = 100;

Clock current;

}  // namespace

Clock& Clock::Current() {
    return current;
}

void Clock::BeginFrame(double realSeconds) {
    // At scale 2, a frame of 0.5 s counts as 1/3 s real and 2/3 s game time, which limits the
    // physics steps after a stall.
    realSeconds = Clamp(realSeconds, 0, kLongestFrame);
    ++frame;
    real += realSeconds;
    game += realSeconds * scale;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(realSeconds * scale);
}

bool Clock::BeginStep() {
    // The refused call that ends the loop also clears inStep. Time short of a full step is left
    // for later frames.
    inStep = scale > 0 && stepped + kStep <= game + kSlack;
    if (inStep) stepped += kStep;
    return inStep;
}

namespace Time {

float Now() {
    return static_cast<float>(current.inStep ? current.stepped : current.game);
}

float Delta() {
    return current.inStep ? Clock::kStep : current.delta;
}

float SinceSceneLoad() {
    return static_cast<float>(current.game - current.sceneOpened);
}

float Real() {
    return static_cast<float>(current.real);
}

float RealDelta() {
    return current.realDelta;
}

int FrameCount() {
    return current.frame;
}

float Scale() {
    return current.scale;
}

void SetScale(float scale) {
    current.scale = scale > 0 ? std::min(scale, kFastestScale) : 0;
}

float Step() {
    return Clock::kStep;
}

bool InPhysicsStep() {
    return current.inStep;
}

int TargetFrameRate() {
    return current.targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    current.targetFrameRate = rate > 0 ? rate : Clock().targetFrameRate;
}

}  // namespace Time

}  // namespace quarry
