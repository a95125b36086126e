/*
 * Runs a small shooter in which aircraft and bullets are deactivated and reused rather than
 * destroyed. The chopper reads the input and fires through the bullet manager's `Instance`, while
 * the enemy manager launches planes on a random timer. A bullet's hit goes from its detector
 * through `OnHit` to the plane's `Die`; the chopper's own detector handles its crashes, after
 * which it returns with a delay. All explosions share one particle system, which is looked up by
 * name on creation.
 */
#include "voxel/demos/Shmup.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "voxel/Cadence.h"
#include "voxel/CollisionDetector.h"
#include "voxel/Exploder.h"
#include "voxel/Instance.h"
#include "voxel/demos/DemoKeys.h"
#include "voxel/demos/Pool.h"

namespace Kubrix {
namespace {

/// The z at which everything flies.
constexpr float kAltitude = -4;
constexpr float kTiltDegrees = 20;
constexpr float kDownwashInterval = 0.25f;
constexpr float kRespawnSeconds = 3;
constexpr std::string_view kExplosionName = "Explode Particles";

// Goes by the object's name, so the pooled planes need names that begin with "Plane" for bullets
// and crashes to notice them.
bool IsPlane(const Volume& volume) {
    return volume.object().Name().starts_with("Plane");
}

// Moves the shared system to the place of the burst first, which lets many objects use it in turn.
void EmitAt(ParticleSystem& particles, Vec3 position, int count) {
    particles.transform().SetPosition(position);
    particles.Emit(count);
}

void BlowUp(Object& aircraft, ParticleSystem& fireball) {
    EmitAt(fireball, aircraft.transform().Position(), 30);
    PlayDebrisSound();
    aircraft.SetActive(false);
}

}  // namespace

REFLECT(ShmupChopper, CONFIGURED(Speed, WeaponCooldown, MovementExtents), OPERATIONS(Respawn));
REFLECT(ShmupBullet, BASE(PooledBullet));
REFLECT(ShmupBulletManager, BASE(BulletPool));
REFLECT(ShmupPlane, STATE(Velocity), OPERATIONS(Init, Die));
REFLECT(ShmupEnemyManager, CONFIGURED(PlanePrefab, StartDelay, SpawnTimeRange), STATE(Enemies), OPERATIONS(Spawn));

void ShmupChopper::OnCreate() {
    Get<CollisionDetector>()->Collided.Listen(this, &ShmupChopper::OnCollided);
    grassExploder_ = transform().Find("GrassExploder")->Get<Exploder>();
    explodeParticleSystem_ = FindByName(kExplosionName)->Get<ParticleSystem>();
}

void ShmupChopper::OnFrame() {
    Fly();
    Shoot();
    if (IntervalPassed(explodeTime_, kDownwashInterval)) grassExploder_->Explode({0, 0, -3});
}

void ShmupChopper::Fly() {
    const Vec2 stick{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    // Keeps diagonal flight from being faster: a stick at (1, 1) becomes about (0.71, 0.71).
    const Vec2 direction = Normalize(stick);

    // An idle axis levels its own angle and passes the other one on unchanged, so that the second
    // `Tilt` does not undo what the first has just done.
    Tilt(stick.x == 0 ? Vec3(transform().LocalAngles().x, 0, 0) : Vec3(0, -kTiltDegrees * Sign(stick.x), 0));
    MoveAlong(0, direction.x);
    Tilt(stick.y == 0 ? Vec3(0, transform().LocalAngles().y, 0) : Vec3(kTiltDegrees * Sign(stick.y), 0, 0));
    MoveAlong(1, direction.y);
}

void ShmupChopper::Tilt(Vec3 angles) {
    transform().SetLocalRotation(RotateTowards(transform().LocalRotation(), Euler(angles), Time::Delta() * Speed * 15));
}

void ShmupChopper::MoveAlong(int axis, float share) {
    Vec3 position = transform().Position();
    // Stops outward moves only. At 9 with an extent of 8, a share of 1 gives 9 and returns, while
    // -1 gives -9 and flies back in. The test comes before the step, so a step may end slightly
    // beyond the extent.
    if (position[axis] * Sign(share) >= MovementExtents[axis]) return;
    position[axis] += share * Time::Delta() * Speed;
    transform().SetPosition(position);
}

void ShmupChopper::Shoot() {
    // Runs down whether or not the key is held, so the first press after a pause fires at once.
    cooldownTimer_ -= Time::Delta();
    if (!Input::Held("Jump") || cooldownTimer_ > 0) return;
    cooldownTimer_ = WeaponCooldown;
    ShmupBulletManager::Instance->Spawn(object(), transform().Position() + Vec3(1.5f, 0, 0.2f), {0.5f, 0, 0}, 1);
}

void ShmupChopper::OnCollided(Volume& obstacle, Voxel, Vec3) {
    // The tiles get names such as "Playfield (3,0,0)" from `ShmupPlayfield`. Contact with anything
    // else has no effect.
    if (!IsPlane(obstacle) && !obstacle.object().Name().starts_with("Playfield")) return;

    // One burst drops where it was, and one scatters.
    Get<Volume>()->Destruct(0, false);
    Get<Volume>()->Destruct(5, false);
    BlowUp(object(), *explodeParticleSystem_);
    // `BlowUp` has deactivated the object, so the wait is left to `CallLater` and not counted in
    // `OnFrame`.
    CallLater(kRespawnSeconds, [this] { Respawn(); });
}

void ShmupChopper::Respawn() {
    transform().SetPosition({-8, 0, kAltitude});
    object().SetActive(true);
}

void ShmupBullet::OnHit(Volume& target) {
    if (!IsPlane(target) || !FiredBy<ShmupChopper>()) return;
    target.Get<ShmupPlane>()->Die();
    object().SetActive(false);
}

void ShmupBulletManager::OnCreate() {
    // A manager that does not become the instance keeps an empty pool.
    if (BecomeInstance(*this)) Fill();
}

void ShmupPlane::OnCreate() {
    jetParticleSystem_ = FindByName("Plane Jet Particles")->Get<ParticleSystem>();
    explodeParticleSystem_ = FindByName(kExplosionName)->Get<ParticleSystem>();
}

void ShmupPlane::Init(Vec3 position, Vec3 velocity) {
    // Also replaces the rotation that the spin in `OnFrame` left behind on the last flight.
    transform().SetPose(position, {});
    Velocity = velocity;
    object().SetActive(true);
}

void ShmupPlane::OnFrame() {
    constexpr float kGoneBeyond = -30;
    transform().Translate(Velocity * Time::Delta(), Space::World);
    transform().Rotate({360 * Time::Delta(), 0, 0}, Space::World);
    // Frees a plane that was not shot down. From x 15 at -15 a second, it gets here after about 3
    // seconds.
    if (transform().Position().x < kGoneBeyond) object().SetActive(false);
    EmitAt(*jetParticleSystem_, transform().Position() + kRight, 3);
}

void ShmupPlane::Die() {
    Get<Volume>()->Destruct(2, false);
    BlowUp(object(), *explodeParticleSystem_);
}

void ShmupEnemyManager::OnCreate() {
    if (BecomeInstance(*this)) Enemies = MakePool<ShmupPlane>(PlanePrefab, MAX_ENEMIES, *this);
}

void ShmupEnemyManager::OnFrame() {
    if (!started_) {
        // `thisSpawnTime_` is still 0 at this point, so the first plane adds no random wait to
        // `StartDelay`.
        started_ = IntervalPassed(timer_, StartDelay);
    } else if (IntervalPassed(timer_, thisSpawnTime_)) {
        thisSpawnTime_ = Random().Real(SpawnTimeRange.x, SpawnTimeRange.y);
        Spawn({15, Random().Real(-3, 3), kAltitude}, {-15, 0, 0});
    }
}

void ShmupEnemyManager::Spawn(Vec3 position, Vec3 velocity) {
    if (const Handle<ShmupPlane> plane = FirstIdle(Enemies)) plane->Init(position, velocity);
}

}  // namespace Kubrix
