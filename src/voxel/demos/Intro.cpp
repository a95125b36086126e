/*
 * Runs the intro: a ball that moves forward every frame, blasts at a fixed interval in the physics
 * step and sounds its explosion once, and two components that switch on a child after a delay.
 * `explodePlayed` lets the collision handler act on the first matching hit only.
 */
#include "voxel/demos/Intro.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "voxel/Cadence.h"
#include "voxel/Exploder.h"

namespace Kubrix {
namespace {

constexpr float kBallSpeed = 25;
constexpr float kBlastInterval = 0.05f;

}  // namespace

REFLECT(IntroWreckingBall, STATE(explodePlayed));
REFLECT(ConstructorDelay, CONFIGURED(Delay), OPERATIONS(StartConstructor));
REFLECT(DestructorDelay, CONFIGURED(Delay), OPERATIONS(StartDestructor));

void IntroWreckingBall::OnCreate() {
    for (const Handle<AudioSource>& source : object().GetAll<AudioSource>()) {
        // Of two sources with the same clip name, the later one wins.
        if (source->clip) sounds_[source->clip->name] = source;
    }
}

void IntroWreckingBall::OnFrame() {
    transform().Translate(transform().Forward() * (kBallSpeed * Time::Delta()));
}

void IntroWreckingBall::OnPhysicsStep() {
    if (IntervalPassed(explodeTimer_, kBlastInterval)) Get<Exploder>()->Explode();
}

void IntroWreckingBall::OnCollisionEnter(const Collision& collision) {
    // The root's name is compared, so a hit on any child of the island or logo counts.
    const std::string& struck = collision.transform().Root().object().Name();
    if (explodePlayed || (struck != "Island1" && struck != "Logo")) return;

    explodePlayed = true;
    // Looking up a missing name adds an empty handle, which then plays nothing.
    if (const Handle<AudioSource> sound = sounds_["explosion"]) sound->Play();
    Get<Rigidbody>()->Sleep();
}

void ConstructorDelay::OnCreate() {
    CallLater(Delay, [this] { StartConstructor(); });
}

void ConstructorDelay::StartConstructor() {
    transform().Find("Constructor")->object().SetActive(true);
}

void DestructorDelay::OnCreate() {
    CallLater(Delay, [this] { StartDestructor(); });
}

void DestructorDelay::StartDestructor() {
    transform().Find("Destructor")->object().SetActive(true);
}

}  // namespace Kubrix
