/*
 * Times physics steps for cubes thrown onto a floor of boxes, once through the engine and once in
 * Bullet directly, so that the difference shows what the engine adds. Both share the places, the
 * sizes and the throwing loop, and differ only in the `launch` and `step` they pass to it. Two
 * more benchmarks time steps with cubes left to rest on the floor, and casts from above it.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "bench/BenchRun.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace quarry {
namespace {

constexpr int kBoxes = 1000, kCubes = 200;
constexpr float kStep = 0.02f, kBoxWidth = 2, kCubeWidth = 0.5f;
/// The cubes are thrown again before any can fall asleep.
constexpr int kStepsPerThrow = 75;

/// The boxes make a floor of 40 by 25, and the cubes start in a grid above it.
Vec3 BoxPlace(int index) {
    // The division is of integers, so each 40 indices fill a row: index 41 gives (-19, -0.5, -11),
    // doubled to (-38, -1, -22). The tops of the boxes lie at height 0.
    return Vec3(index % 40 - 20, -0.5f, index / 40 - 12) * kBoxWidth;
}
Vec3 CubePlace(int index) {
    return Vec3(index % 20 - 10, 1, index / 20 - 5) * 1.3f;
}

/// Times `step`, with `launch(cube, place, velocity)` throwing the cubes in the same way for every engine.
template <class Launch, class Step>
void ThrowCubes(benchmark::State& state, Launch launch, Step step) {
    RandomStream random;
    int steps = 0;
    for (auto _ : state) {
        // Throws fall on steps 0, 75, 150 and so on, 1.5 seconds apart, which is under the 2
        // seconds that Bullet by default lets a body rest before sleep.
        if (steps++ % kStepsPerThrow == 0) {
            for (int i = 0; i < kCubes; ++i) launch(i, CubePlace(i), random.InsideUnitSphere() * 4.f);
        }
        step();
    }
}

Handle<Object> AddBox(Vec3 place, float width) {
    const Handle<Object> box = Object::Create("Box");
    box->transform().SetPosition(place);
    box->Add<BoxCollider>()->SetSize(Vec3(width));
    return box;
}

void LayFloor(Run& run) {
    OpenObjects(run);
    for (int i = 0; i < kBoxes; ++i) AddBox(BoxPlace(i), kBoxWidth);
}

void PhysicsStep(benchmark::State& state) {
    Run run(BenchOptions());
    LayFloor(run);
    std::vector<Handle<Rigidbody>> cubes;
    for (int i = 0; i < kCubes; ++i) cubes.push_back(AddBox(CubePlace(i), kCubeWidth)->Add<Rigidbody>());

    const auto launch = [&](int cube, Vec3 place, Vec3 velocity) {
        cubes[cube]->transform().SetPose(place, {});
        cubes[cube]->SetVelocity(velocity);
    };
    ThrowCubes(state, launch, [&] { run.Frame(kStep); });
}
BENCHMARK(PhysicsStep);

void PhysicsStepInBareBullet(benchmark::State& state) {
    btBoxShape boxShape(ToBullet(Vec3(kBoxWidth / 2))), cubeShape(ToBullet(Vec3(kCubeWidth / 2)));
    // The world keeps pointers to the bodies, and a deque does not move its elements as it grows
    // at the end.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last, the world is destroyed first, while the bodies, shapes and solver it points
    // to still exist.
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(ToBullet(Physics::kGravity));
    // Bullet then skips the bounds of bodies that are not active, such as the floor's.
    world.setForceUpdateAllAabbs(false);

    // A mass of 0 makes a body static in Bullet, as the floor must be.
    const auto add = [&](btBoxShape& shape, double mass, Vec3 place) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setWorldTransform(ToBullet(place, {}));
        // Bullet multiplies the friction of two touching bodies, so each gets the root: for 0.36,
        // 0.6 times 0.6.
        body.setFriction(std::sqrt(PhysicsMaterial().friction));
        world.addRigidBody(&body);
    };
    // The cubes must go in first, since `launch` uses a cube's number as its index in `bodies`.
    for (int i = 0; i < kCubes; ++i) add(cubeShape, 1, CubePlace(i));
    for (int i = 0; i < kBoxes; ++i) add(boxShape, 0, BoxPlace(i));

    const auto launch = [&](int cube, Vec3 place, Vec3 velocity) {
        bodies[cube].setCenterOfMassTransform(ToBullet(place, {}));
        bodies[cube].setLinearVelocity(ToBullet(velocity));
        bodies[cube].activate();
    };
    // With 0 substeps allowed, Bullet takes one step of exactly the given length.
    ThrowCubes(state, launch, [&] { world.stepSimulation(kStep, 0); });
}
BENCHMARK(PhysicsStepInBareBullet);

void PhysicsStepAmongSleepers(benchmark::State& state) {
    Run run(BenchOptions());
    LayFloor(run);
    // The centre is at -1 + 1.25 = 0.25, half a cube's width, so each cube starts at rest on its
    // own box.
    for (int i = 0; i < state.range(); ++i) AddBox(BoxPlace(i) + kUp * 1.25f, kCubeWidth)->Add<Rigidbody>();
    // These 100 untimed steps are 2 seconds in which the cubes can settle.
    for (int step = 0; step < 100; ++step) run.Frame(kStep);
    for (auto _ : state) run.Frame(kStep);
}
BENCHMARK(PhysicsStepAmongSleepers)->Arg(10)->Arg(kBoxes);

void CastAtFloor(benchmark::State& state, float radius) {
    Run run(BenchOptions());
    LayFloor(run);
    RandomStream random;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::SphereCast(kUp * 2.f, radius, random.OnUnitSphere()));
}
BENCHMARK_CAPTURE(CastAtFloor, Ray, 0);
BENCHMARK_CAPTURE(CastAtFloor, Sphere, 0.5f);

}  // namespace
}  // namespace quarry
