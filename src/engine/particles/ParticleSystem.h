#pragma once

#include <span>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace quarry {

/// Where particles start, and which way they fly. Up is the object's own.
enum class ParticleShape {
    Sphere,      ///< within `radius`, outwards
    Hemisphere,  ///< the upper half of that
    Cone,        ///< on a disc of `radius`, within `angle` of up
    Ring,        ///< on a flat circle of `radius`, outwards
    Box,         ///< within `box`, up
};

enum class ParticleLook {
    Billboard,
    Cube,
    Streak,  ///< a band along its flight
};

/// Position and velocity are in the `space` of its system.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    /// These two are what the system's curves multiply.
    float size = 1;
    Color color = kWhite;
    /// Seconds.
    float lifetime = 1;
    float age = 0;
    /// Degrees, and degrees a second. A cube turns about `axis`.
    float angle = 0;
    float spin = 0;
    Vec3 axis = kUp;
};

/// Emits, moves and draws particles. It has a random sequence of its own, so effects never change how a game goes.
/// Switching it off clears it.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws a value of its own. Written `[low, high]`, or as one number.
    struct Between {
        float low = 0, high = low;

        static Between FromNode(const Node& node);
    };

    /// What content may ask of one system: a burst's count, and `maxParticles`. Its rate keeps what the longest
    /// frame emits within that, and a round holds a few bursts, since a looping system goes through many rounds in a
    /// frame.
    static constexpr int kMostParticles = 40'000;
    static constexpr float kHighestRate = 12'800;
    static constexpr int kMostBursts = 64;

    /// So many particles at once, at so many seconds into each round. Written `{time: count}`, or as the count at 0.
    struct Bursts {
        std::vector<std::pair<float, int>> countAt;

        static Bursts FromNode(const Node& node);
    };

    bool playOnAwake = true;
    /// Seconds that one round of emitting lasts.
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been playing for a particle's lifetime.
    bool prewarm = false;
    /// Destroys its object once it has played and is no longer alive.
    bool destroyWhenDone = false;
    bool realTime = false;
    /// Particles a second.
    float rate = 0;
    Bursts bursts;
    int maxParticles = 1000;

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box = kOne;

    /// The object's scale applies to the shape, to speed and to size.
    Between lifetime{1};
    Between speed{1};
    Between size{0.2f};
    /// Degrees a second, either way round. With any spin, particles also start turned at random.
    Between spin;
    /// Each particle takes one of them.
    std::vector<Color> colors;

    /// `World` leaves the particles behind when the object moves; `Self` carries them along.
    Space space = Space::World;
    /// A multiple of the world's gravity; negative rises.
    float gravity = 0;
    /// The rate at which speed is lost, per second.
    float drag = 0;
    /// The speed of a particle's drift from side to side.
    float sway = 0;
    Curve sizeOverLife = 1;
    Gradient colorOverLife;

    ParticleLook look = ParticleLook::Billboard;
    /// A streak is as long as the way that it flies in this many seconds.
    float streakSeconds = 0.04f;

    /// These four include the systems below its object. `Play` starts a new round; `Stop` lets the particles live on.
    void Play();
    void Stop();
    void Clear();
    /// It is emitting, or has particles.
    bool IsAlive() const;

    /// Both work whether it is playing or not, up to `maxParticles`.
    void Emit(int count);
    void Emit(const Particle& particle);

    /// To be read and changed in place; good until the next emission or frame.
    std::span<Particle> Particles() { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Its size as it is drawn now.
    float CurrentSize(const Particle& particle) const;

    void Submit(DrawList& list) const override;

private:
    friend class ParticleStage;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BeginRound();
    void PlayFrame();
    void Simulate(float seconds);
    void Move(float seconds);
    void EmitDue(float seconds);
    Ray Launch();
    Particle NewParticle();
    float Draw(Between range) { return random_.Real(range.low, range.high); }

    std::vector<Particle> particles_;
    RandomStream random_;
    bool emitting_ = false;
    bool played_ = false;
    /// Its prewarming waits for its first frame, by when the object stands where it belongs.
    bool cold_ = false;
    float roundTime_ = 0;
    /// The fraction of a particle that `rate` has built up.
    float owed_ = 0;
};

}  // namespace quarry
