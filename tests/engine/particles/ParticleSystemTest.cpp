/*
 * Opens emitters from scene text, runs frames and compares the particles, or the draw entries they
 * submit, with worked-out values. Most cases go through OpenEmitter, which puts the emitter at x =
 * 10 so that world and local positions can't be confused. Drawn shows size, color and placement as
 * rendering gets them, whereas Particles gives the live state, which a test may also change. The
 * last two cases follow whole effects until their objects destroy themselves.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/physics/Gravity.h"
#include "engine/render/DrawList.h"
#include "engine/render/Offscreen.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

class ParticleSystemTest : public SceneTest {
protected:
    ParticleSystem& OpenEmitter(const std::string& fields) {
        OpenObjects("Emitter: {position: [10, 0, 0], ParticleSystem: {" + fields + "}}");
        return Named<ParticleSystem>("Emitter");
    }

    // Submits to a new list on each call, so the entries belong to this system alone.
    static std::vector<DrawList::Entry> Drawn(const ParticleSystem& system) {
        DrawList list({});
        system.Submit(list);
        return list.Entries();
    }
};

TEST_F(ParticleSystemTest, RateAndBurstsDecideHowManyAreBorn) {
    // The lifetime of 10 outlasts the run, so births alone decide the count. A burst looping every
    // 0.3 seconds fires at 0, 0.3 and so on up to 1.8, which makes 7. Prewarming starts with a
    // full lifetime's worth, 1.05 × 10, hence the tolerance of 1 there.
    const std::pair<const char*, int> afterTwoSeconds[] = {
        {"rate: 10.25, loop: true", 20},
        {"rate: 10.5, duration: 1", 10},
        {"bursts: {0: 3, 0.5: 4}", 7},
        {"bursts: 1, duration: 0.3, loop: true", 7},
        {"bursts: 50, maxParticles: 8", 8},
        {"bursts: 5, playOnAwake: false", 0},
        {"rate: 1.05, loop: true, prewarm: true, speed: 0", 10},
    };
    for (const auto& [fields, count] : afterTwoSeconds) {
        ParticleSystem& system = OpenEmitter(std::string("lifetime: 10, ") + fields);
        Frames(119);
        EXPECT_NEAR(system.ParticleCount(), count, system.prewarm ? 1 : 0) << fields;
    }
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheParticles) {
    using Check = bool (*)(Vec3 at, Vec3 velocity);
    const std::pair<const char*, Check> shapes[] = {
        {"Sphere", [](Vec3 at, Vec3 v) { return Length(at) < 2.01f && Angle(at, v) < 1; }},
        {"Hemisphere", [](Vec3 at, Vec3 v) { return at.y >= 0 && v.y >= 0; }},
        {"Cone", [](Vec3 at, Vec3 v) { return at.y == 0 && Length(at) < 2.01f && Angle(v, kUp) < 20.1f; }},
        {"Ring", [](Vec3 at, Vec3 v) { return std::abs(Length(at) - 2) < 0.01f && v.y == 0; }},
        {"Box",
         [](Vec3 at, Vec3 v) {
             return Bounds::Around(kZero, {4, 0, 1}).Contains(at) && v == kUp * 3.f;
         }},
    };
    for (const auto& [shape, fits] : shapes) {
        auto& system = OpenEmitter(std::string("radius: 2, angle: 20, box: [4, 0, 1], speed: 3, shape: ") + shape);
        system.Emit(100);
        // A shape that put its particles all in one spot could pass the checks on each, so their
        // spread is measured too.
        Bounds covered;
        for (const Particle& particle : system.Particles()) {
            ASSERT_TRUE(fits(particle.position - Vec3(10, 0, 0), particle.velocity)) << shape;
            ASSERT_NEAR(Length(particle.velocity), 3, 1e-3f) << shape;
            covered.Include(particle.position);
        }
        EXPECT_GT(covered.Size().x, 3) << shape;
    }
}

TEST_F(ParticleSystemTest, LiveParticlesFallFadeAndCanBeSteered) {
    ParticleSystem& system = OpenEmitter("gravity: 1, look: Cube, sizeOverLife: [1, 0], colorOverLife: [white, black]");
    Physics::SetGravity({0, 0, 10});
    system.Emit({.position = kUp, .velocity = kRight, .size = 2, .color = kRed, .lifetime = 2});
    Frames(60);

    // One second is half the lifetime: the size is 2 × 0.5 = 1 and the red 1 × 0.5. Gravity adds
    // 10 / 2 = 5 along z, and the emitter's own x = 10 is not added to the given position.
    const DrawList::Entry cube = Drawn(system).at(0);
    EXPECT_THAT(cube.toWorld.origin, Near({1, 1, 5}, 0.1f));
    EXPECT_NEAR(Length(cube.toWorld.x), 1, 1e-3f);
    EXPECT_NEAR(cube.tint.r, 0.5f, 1e-3f);

    system.gravity = 0;
    system.Particles()[0].velocity = kUp;
    Frames(30);
    EXPECT_NEAR(system.Particles()[0].position.y, 1.5f, 1e-3f);
    // With the 60 and 30 frames before, this makes 121, just past the lifetime of two seconds.
    Frames(31);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, OnlyParticlesInTheObjectsOwnSpaceFollowIt) {
    for (const auto& [space, x] : {std::pair{"World", 10.f}, {"Self", 20.f}}) {
        ParticleSystem& system = OpenEmitter(std::string("bursts: 1, speed: 0, space: ") + space);
        system.transform().SetPosition({20, 0, 0});
        EXPECT_THAT(Drawn(system).at(0).toWorld.origin, Near({x, 0, 0})) << space;
    }
}

TEST_F(ParticleSystemTest, AnEffectEndsWithItsLastChildAndLeavesTheGamesDiceAlone) {
    OpenObjects(R"(
Effect:
  ParticleSystem: {rate: 60, loop: true, lifetime: 0.1, destroyWhenDone: true}
  children:
    Smoke: {ParticleSystem: {rate: 60, loop: true, lifetime: 1}}
)");
    // A copy of the game's random stream; if the particles drew from the original, the two would
    // give different bits at the end.
    RandomStream dice = Random();
    Frames(10);
    const Handle<ParticleSystem> effect = Named<ParticleSystem>("Effect");
    effect->Stop();
    // The effect's own particles last 0.1 seconds and are gone, but smoke born just before the
    // stop lives for 1 second and keeps the object alive. Stop has to reach the looping child as
    // well, or the object would never go.
    Seconds(0.8f);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->ParticleCount(), 0);
    Seconds(0.3f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random().Bits(), dice.Bits());
}

TEST_F(ParticleSystemTest, SharedEffectsTakeFewDrawCallsAndTheBriefOnesCleanUp) {
    Open("EffectGallery");
    Offscreen screen;
    const int before = screen.Draw().drawCalls;

    std::vector<Handle<Object>> brief;
    for (const char* name : {"effects/explosion", "effects/sparks", "effects/dust"}) {
        brief.push_back(Spawn(LoadTemplate(name)));
    }
    for (const char* name : {"effects/rain", "effects/snow"}) Spawn(LoadTemplate(name));
    Seconds(0.2f);
    const int added = screen.Draw().drawCalls - before;
    EXPECT_GT(added, 0);
    // The scene's draw calls are already subtracted, so particles must share calls: one for each
    // particle would go far beyond the number of systems.
    EXPECT_LE(added, std::ssize(FindAll<ParticleSystem>()));

    Seconds(1.5f);
    for (const Handle<Object>& effect : brief) EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace quarry
