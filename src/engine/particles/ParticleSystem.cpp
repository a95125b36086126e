/*
 * Simulates and draws particles on the CPU. In the Particles stage each running system plays one
 * frame: it ages and moves what lives, then emits what the rate and the bursts owe. Submit later
 * turns the list into billboards, streaks or cubes without changing it. In Self space positions
 * are local and Submit applies the transform, while in World space NewParticle applies it once at
 * birth. Play, Stop, Clear and IsAlive cover the systems of the child objects as well.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/physics/Gravity.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Run.h"
#include "engine/scene/RunningComponents.h"

namespace quarry {

REFLECT_ENUM(Space, Self, World);
REFLECT_ENUM(ParticleShape, Sphere, Hemisphere, Cone, Ring, Box);
REFLECT_ENUM(ParticleLook, Billboard, Cube, Streak);
REFLECT(ParticleSystem, BASE(Renderer), CONFIGURED(playOnAwake, duration, loop, prewarm, destroyWhenDone, realTime),
        WITHIN(rate, 0, Self::kHighestRate), CONFIGURED(bursts), WITHIN(maxParticles, 0, Self::kMostParticles),
        CONFIGURED(shape, radius, angle, box, lifetime, speed, size, spin, colors, space, gravity, drag, sway,
                   sizeOverLife, colorOverLife, look, streakSeconds),
        STATE(IsAlive, ParticleCount), OPERATIONS(Play, Stop, Clear), OVERLOAD(Emit, int));

class ParticleStage : public System {
public:
    void OnStage(Stage stage) override {
        if (stage != Stage::Particles) return;
        for (ParticleSystem* system : RunningComponents<ParticleSystem>()) system->PlayFrame();
    }
};

namespace {

constexpr float kShortestRound = 0.01f;
constexpr int kPrewarmSteps = 60;
constexpr float kLongestPrewarm = 60;
/// Radians a second.
constexpr float kSwayRate = 2;

float LifeSpent(const Particle& particle) {
    // Gives the share of the lifetime that is over, by which the size and color curves are read:
    // age 1 of 4 gives 0.25.
    return InverseLerp(0, particle.lifetime, particle.age);
}

/// Circles about the particle's own axis, so that no two drift alike.
Vec3 SwayOf(const Particle& particle) {
    const float phase = particle.age * kSwayRate;
    return Flat(particle.axis) * std::cos(phase) + Cross(kUp, particle.axis) * std::sin(phase);
}

Affine CubePose(Vec3 center, float size, Quat turn) {
    return {turn * kRight * size, turn * kUp * size, turn * kForward * size, center};
}

}  // namespace

ParticleSystem::Between ParticleSystem::Between::FromNode(const Node& node) {
    const Vec2 ends = node.AsVec2();
    return {ends.x, ends.y};
}

ParticleSystem::Bursts ParticleSystem::Bursts::FromNode(const Node& node) {
    constexpr Range kCount{0, kMostParticles};
    // A bare number means a single burst of that many particles at the start of the round.
    if (node.IsScalar()) return {{{0.f, kCount.ReadInt(node)}}};
    if (node.Entries().size() > kMostBursts) node.Fail(fmt::format("a round has {} bursts at most", kMostBursts));
    Bursts bursts;
    for (const auto& [time, count] : node.Entries()) bursts.countAt.emplace_back(time.Real(), kCount.ReadInt(count));
    return bursts;
}

void ParticleSystem::Play() {
    for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->BeginRound();
}

void ParticleSystem::Stop() {
    // Living particles stay and age to their end; Clear is what removes them.
    for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::IsAlive() const {
    const auto alive = [](const ParticleSystem& system) { return system.emitting_ || !system.particles_.empty(); };
    return alive(*this) || std::ranges::any_of(object().GetAllInChildren<ParticleSystem>(),
                                               [&](const auto& system) { return alive(*system); });
}

void ParticleSystem::Emit(int count) {
    // Stopping at the limit also spares the random draws for particles that would be dropped.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Emit(NewParticle());
}

void ParticleSystem::Emit(const Particle& particle) {
    if (ParticleCount() >= maxParticles) return;
    particles_.push_back(particle);
    // Lets destroyWhenDone work for a system that is fed only by hand and never began a round.
    played_ = true;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.size * sizeOverLife.At(LifeSpent(particle));
}

void ParticleSystem::Submit(DrawList& list) const {
    const Affine toWorld = space == Space::Self ? transform().ToWorld() : Affine();
    // Only the length of the x axis is taken, so a particle's width follows the scale along x even
    // if the other axes differ. In World space it is 1, as NewParticle has already scaled the
    // size.
    const float scale = Length(toWorld.x);
    const Materials& materials = SharedMaterials();
    Bounds cloud;

    for (const Particle& particle : particles_) {
        const Vec3 center = toWorld.Point(particle.position);
        cloud.Include(center);
        const float width = scale * CurrentSize(particle);
        const Color tint = particle.color * colorOverLife.At(LifeSpent(particle));
        if (look == ParticleLook::Billboard) {
            list.AddBillboard(materials, center, Vec2(width), particle.angle, tint);
        } else if (look == ParticleLook::Streak) {
            // The tail lies where the particle would have been streakSeconds ago at its present
            // velocity.
            list.AddStreak(materials, center - toWorld.Vector(particle.velocity) * streakSeconds, center, width, tint);
        } else {
            list.Add(
                {&Mesh::Cube(), materials, CubePose(center, width, AngleAxis(particle.angle, particle.axis)), tint});
        }
    }
    list.KeepTogether(particles_.size(), cloud.Center());
}

void ParticleSystem::OnCreate() {
    Run::Get<ParticleStage>();
    // The run's seed and the component's serial set the stream, so systems in one run start from
    // different seeds. The detour through a first stream keeps neighbouring serials from giving
    // the second one neighbouring seeds.
    random_ = RandomStream(RandomStream(Run::Current().Options().seed + Serial()).Bits());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) BeginRound();
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    // Without clearing played_, a system with destroyWhenDone that is enabled again would be
    // destroyed in its next frame, before it has played anew.
    emitting_ = played_ = false;
}

void ParticleSystem::BeginRound() {
    if (!Running()) return;
    // A system that is still emitting is not prewarmed again. The flag only requests the work,
    // which the next PlayFrame does.
    cold_ = prewarm && !emitting_;
    emitting_ = played_ = true;
    roundTime_ = 0;
}

void ParticleSystem::PlayFrame() {
    if (std::exchange(cold_, false)) {
        // Covers the longest lifetime in 60 equal steps, so that the cloud looks long established:
        // a lifetime of 3 seconds takes steps of 0.05. Lifetimes beyond 60 seconds are cut to
        // that.
        const float seconds = std::min(lifetime.high, kLongestPrewarm);
        for (int step = 0; step < kPrewarmSteps; ++step) Simulate(seconds / kPrewarmSteps);
    }
    Simulate(realTime ? Time::RealDelta() : Time::Delta());
    // played_ keeps a system that has not started yet from being destroyed. IsAlive counts child
    // systems too, so the object stays until they have finished.
    if (destroyWhenDone && played_ && !IsAlive()) Destroy(object());
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Moving comes before emitting, so that new particles are not aged by the step in which they
    // appear.
    if (!particles_.empty()) Move(seconds);
    if (emitting_) EmitDue(seconds);
}

void ParticleSystem::Move(float seconds) {
    Vec3 pull = gravity == 0 ? kZero : Physics::Gravity() * gravity;
    // In Self space velocities are local, so gravity is turned into the object's space to keep
    // pulling the same way in the world.
    if (space == Space::Self) pull = transform().InverseTransformDirection(pull);
    // The exponential makes drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step. Without drag the factor is 1.
    const float speedKept = std::exp(-drag * seconds);

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        if (sway != 0) particle.position += SwayOf(particle) * (sway * seconds);
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    // The minimum guarantees progress. With a duration of 0 a looping system would never use up
    // its seconds and the loop would not end.
    const float round = std::max(duration, kShortestRound);
    while (emitting_) {
        // A step that crosses the end of the round is split there. With a round of 1, a round time
        // of 0.75 and a step of 0.5, the first pass emits for 0.25 and a looping system spends the
        // other 0.25 in the next round.
        const bool ends = roundTime_ + seconds >= round;
        const float until = ends ? round : roundTime_ + seconds;
        for (const auto& [time, count] : bursts.countAt) {
            // A burst exactly at the end of a step waits for the next step, so it is not fired
            // twice. In the last step of a round every burst left is fired, even one set later
            // than the duration.
            if (time >= roundTime_ && (time < until || ends)) Emit(count);
        }
        // Fractions carry over, so low rates still emit: at a rate of 10 and steps of 0.25, 2.5
        // are owed, 2 are emitted and 0.5 is kept, which makes 3 the next time. Particles refused
        // at the limit are not made up for.
        owed_ += rate * (until - roundTime_);
        Emit(TruncateToInt(owed_));
        owed_ -= std::trunc(owed_);

        seconds -= until - roundTime_;
        roundTime_ = ends ? 0 : until;
        if (!ends) return;
        // Without loop this ends the emission, and the rest of the step is dropped.
        emitting_ = loop;
    }
}

/// In the object's own space.
Ray ParticleSystem::Launch() {
    const float around = random_.Real(0, 2 * kPi);
    const Vec3 outwards{std::cos(around), 0, std::sin(around)};
    switch (shape) {
        case ParticleShape::Ring: return {outwards * radius, outwards};
        // The box gives full side lengths, so each coordinate lies within half a side of the
        // center.
        case ParticleShape::Box: return {box * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} / 2.f, kUp};
        case ParticleShape::Cone: {
            // The square root spreads the points evenly over the disc instead of crowding its
            // center. The same value sets the tilt: a draw of 0.25 gives half the radius and half
            // the angle, so the center shoots straight up and the rim at the full angle.
            const float offCenter = std::sqrt(random_.Real());
            const float tilt = Radians(angle) * offCenter;
            return {outwards * (radius * offCenter), kUp * std::cos(tilt) + outwards * std::sin(tilt)};
        }
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: break;
    }
    Vec3 direction = random_.OnUnitSphere();
    // Folding the lower half upwards keeps the directions evenly spread.
    if (shape == ParticleShape::Hemisphere) direction.y = std::abs(direction.y);
    // The cube root does for the volume what the square root does for the cone's disc: a draw of
    // 0.125 lands at half the radius.
    return {direction * (radius * std::cbrt(random_.Real())), direction};
}

Particle ParticleSystem::NewParticle() {
    // In World space the transform is fixed at birth, so particles stay behind when the object
    // moves on. In Self space the identity leaves it to Submit.
    const Affine place = space == Space::World ? transform().ToWorld() : Affine();
    const Ray launch = Launch();
    Particle particle{
        .position = place.Point(launch.origin),
        .velocity = place.Vector(launch.direction) * Draw(speed),
        .size = Length(place.x) * Draw(size),
        .color = colors.empty() ? kWhite : random_.Pick(colors),
        .lifetime = Draw(lifetime),
        .axis = random_.OnUnitSphere(),
    };
    // With an upper bound of 0 the particle keeps its default angle and takes no random draws for
    // spin. Otherwise the speed is drawn first and a separate draw picks the direction.
    if (spin.high != 0) {
        particle.angle = Draw({0, 360});
        particle.spin = Draw(spin);
        particle.spin *= Sign(Draw({-1, 1}));
    }
    return particle;
}

}  // namespace quarry
