/*
 * Runs the invaders game: the wave spawns rows of invaders, each of which moves itself but reads
 * speed and direction from the shared `InvadersWave`. An invader that reaches the edge tells the
 * wave, which turns all of them. Both sides fire through the one `InvadersBulletManager`, and
 * `InvadersBullet` decides from the target's name what a hit does. A hit on the player's ship ends
 * in a restart.
 */
#include "voxel/demos/Invaders.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Gravity.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "voxel/Exploder.h"
#include "voxel/Instance.h"
#include "voxel/demos/DemoKeys.h"

namespace Kubrix {
namespace {

constexpr int kRows = 6, kColumns = 12;
constexpr const char* kInvaderName = "Invader";
/// Each invader fires once in so many physics steps, on average.
constexpr int kStepsPerShot = 1000;
constexpr float kRestartSeconds = 3;

void Shatter(Volume& volume) {
    volume.Destruct(3, true);
    PlayDebrisSound();
}

}  // namespace

REFLECT(InvadersWave, CONFIGURED(InvaderPrefab, Speed, Width), STATE(Direction), OPERATIONS(BoundaryReached));
REFLECT(InvadersInvader, STATE(Wave));
REFLECT(InvadersPlayerShip, CONFIGURED(XClamp, BulletCooldown), STATE(dead), OPERATIONS(Die, Reset));
REFLECT(InvadersBullet, BASE(PooledBullet));
REFLECT(InvadersBulletManager, BASE(BulletPool));

void InvadersWave::OnCreate() {
    Physics::SetGravity({0, -50, 0});
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) AddInvader(row, column);
    }
}

void InvadersWave::AddInvader(int row, int column) {
    // Columns run from -8.2 to 8.3 and rows from -3 to 2 about the wave's own position.
    const Vec3 place = transform().Position() + Vec3(column * 1.5f - 8.2f, row - 3, 0);
    Object& invader = *Spawn(InvaderPrefab, place, {}, transform());
    invader.SetName(kInvaderName);
    // Must be set before the invader's first physics step, which uses it unchecked.
    invader.Get<InvadersInvader>()->Wave = this;

    Volume& volume = *invader.Get<Volume>();
    volume.SetTint(GetRowColor(row));
    volume.CreateChunks();
}

Color InvadersWave::GetRowColor(int row) {
    constexpr Color kColors[kRows] = {kRed, kGreen, kBlue, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    return row >= 0 && row < kRows ? kColors[row] : kWhite;
}

void InvadersWave::BoundaryReached(float x) {
    // Set from the side, not flipped, so that several invaders reaching one edge in the same step
    // agree.
    Direction = x > 0 ? -1 : 1;
    transform().Translate(kDown * 0.5f, Space::World);
}

void InvadersInvader::OnPhysicsStep() {
    transform().Translate(kRight * (Wave->Speed * Wave->Direction * Time::Delta()), Space::World);
    if (const float x = transform().Position().x; std::abs(x) >= Wave->Width) Wave->BoundaryReached(x);

    const Quat heading = Euler(0, Wave->Direction < 0 ? 20 : -20, 0);
    transform().SetLocalRotation(RotateTowards(transform().LocalRotation(), heading, 3));

    if (Random().Int(0, kStepsPerShot) != 0) return;
    InvadersBulletManager::Instance->Spawn(object(), transform().Position() + kDown * 0.5f, kDown * 0.1f, 3);
}

void InvadersPlayerShip::OnPhysicsStep() {
    if (dead) return;

    const float stick = Input::Axis("Horizontal");
    // Multiplying by the sign limits only movement outwards: at x -14 a push left gives 14 and is
    // refused, a push right gives -14 and passes.
    if (stick != 0 && transform().Position().x * Sign(stick) < XClamp) {
        transform().Translate(kRight * 0.2f * Sign(stick));
    }

    if (Input::Held("Jump") && cooldownTime_ <= 0) {
        cooldownTime_ = BulletCooldown;
        InvadersBulletManager::Instance->Spawn(object(), transform().Position() + kUp, kUp * 0.3f, 2);
    }
    cooldownTime_ -= Time::Delta();
}

void InvadersPlayerShip::Die() {
    dead = true;
    CallLater(kRestartSeconds, [this] { Reset(); });
}

void InvadersPlayerShip::Reset() {
    DemoKeys::Restart();
}

void InvadersBullet::OnFrame() {
    PooledBullet::OnFrame();
    transform().SetRotation(LookRotation(Velocity));
}

void InvadersBullet::OnHit(Volume& target) {
    const std::string& name = target.object().Name();
    // An invader's bullet matches none of the branches when it meets another invader, so it flies
    // on.
    if (name == kInvaderName && FiredBy<InvadersPlayerShip>()) {
        Shatter(target);
        Destroy(target.object());
    } else if (name == "Shield") {
        Exploder& exploder = *Get<Exploder>();
        exploder.ExplosionRadius = 1;
        exploder.Explode();
    } else if (name == "Player Ship") {
        Shatter(target);
        target.Get<InvadersPlayerShip>()->Die();
    } else {
        return;
    }
    // Switched off and not destroyed, since the bullet belongs to a pool.
    object().SetActive(false);
}

void InvadersBulletManager::OnCreate() {
    // Only the manager that becomes the instance fills its pool.
    if (BecomeInstance(*this)) Fill();
}

}  // namespace Kubrix
