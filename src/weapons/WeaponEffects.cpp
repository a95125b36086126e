/*
 * Turns a hit into particles, a sound and a mark on the surface. The tag of the struck object and
 * the kind of weapon choose the set: fists have a fixed one, while swings and shots each go
 * through their own choice by tag. A mark hangs on a holder below the struck object, and the
 * holder is what gets destroyed, taking the mark with it. FadeOutDecals runs on the mark and fades
 * it before that, or removes the holder early.
 */
#include "weapons/WeaponEffects.h"

#include "core/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "level/BreakableObject.h"
#include "weapons/Weapon.h"

namespace quarry {

REFLECT(WeaponEffects,
        CONFIGURED(dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact, stoneImpact,
                   dirtImpactMelee, metalImpactMelee, woodImpactMelee, stoneImpactMelee),
        CONFIGURED(dirtMarks, metalMarks, woodMarks, glassMarks, stoneMarks, dirtMarksMelee, metalMarksMelee,
                   woodMarksMelee),
        CONFIGURED(defaultImpactSounds, metalImpactSounds, woodImpactSounds, waterImpactSounds, glassImpactSounds,
                   fleshImpactSounds, stoneImpactSounds, defaultImpactSoundsMelee, metalImpactSoundsMelee,
                   woodImpactSoundsMelee, fleshImpactSoundsMelee, stoneImpactSoundsMelee),
        STATE(impactObj, hitSound, hitVolumeAmt));
REFLECT(FadeOutDecals, CONFIGURED(markDuration), STATE(hitMesh));

namespace {

constexpr float kParticleLifetime = 1.2f;
// With the default markDuration of 10 and a fade of about a second from full alpha, a mark is
// invisible well before its holder goes.
constexpr float kMarkLifetime = 30;
/// Keeps a mark clear of its surface.
constexpr float kMarkLift = 0.025f;

// A melee weapon that can't be dropped counts as fists; it leaves no marks and has the same impact
// on every surface.
bool IsFist(const Weapon& weapon) {
    return weapon.IsMelee() && !weapon.droppable;
}

bool TakesMarks(const Object& surface) {
    const std::string& tag = surface.Tag();
    return surface.Layer() != Layer::FallingProps && tag != Tag::NoHitMark && tag != Tag::PickUp && !Tag::IsBody(tag) &&
           tag != Tag::Water;
}

/// A child of `surface` that cancels its scale, so that a mark moves with it and keeps its own size.
Handle<Object> MakeMarkHolder(Transform& surface) {
    // A surface scaled by 2, 1, 4 gets a holder of 0.5, 1, 0.25. No axis of the surface may have a
    // scale of zero, as it is the divisor.
    const Handle<Object> holder = Object::Create("Mark holder", surface);
    holder->transform().SetLocalScale(kOne / surface.WorldScale());
    return holder;
}

}  // namespace

void WeaponEffects::ImpactEffects(const RaycastHit& hit, const Weapon& weapon) {
    const std::string& tag = hit.object().Tag();
    const Impact impact = IsFist(weapon)     ? Impact{dirtImpactMelee, fleshImpactSoundsMelee}
                          : weapon.IsMelee() ? SwingImpact(tag)
                                             : ShotImpact(tag);
    impactObj = impact.particles;
    if (impactObj) Destroy(Spawn(impactObj, hit.point, FromToRotation(kUp, hit.normal)), kParticleLifetime);

    // A list whose first entry is null counts as having no sounds, and hitSound then keeps its
    // earlier value.
    if (!impact.sounds.empty() && impact.sounds.front()) hitSound = Random().Pick(impact.sounds);
    // The projectile count is tested first: a semi-automatic weapon with eight projectiles plays
    // at 0.35, not at 1.
    hitVolumeAmt = weapon.projectileCount > 1 ? 0.35f : weapon.semiAuto ? 1 : 0.8f;
    PlayClipAtPoint(hitSound, hit.point, hitVolumeAmt);
}

// The result holds references to the fields of this object, not copies, so it must not outlive
// them. An unlisted tag ends at dirt.
WeaponEffects::Impact WeaponEffects::ShotImpact(const std::string& tag) const {
    if (tag == Tag::Glass) return {glassImpact, glassImpactSounds};
    if (tag == Tag::Wood) return {woodImpact, woodImpactSounds};
    if (tag == Tag::Stone) return {stoneImpact, stoneImpactSounds};
    if (tag == Tag::Metal) return {metalImpact, metalImpactSounds};
    if (Tag::IsBody(tag)) return {fleshImpact, fleshImpactSounds};
    if (tag == Tag::Water) return {waterImpact, waterImpactSounds};
    return {dirtImpact, defaultImpactSounds};
}

WeaponEffects::Impact WeaponEffects::SwingImpact(const std::string& tag) const {
    // Glass and water have no melee sets, so a swing shares those of a shot.
    if (tag == Tag::Glass || tag == Tag::Water) return ShotImpact(tag);
    if (tag == Tag::Wood) return {woodImpactMelee, woodImpactSoundsMelee};
    if (tag == Tag::Stone) return {stoneImpactMelee, stoneImpactSoundsMelee};
    if (tag == Tag::Metal) return {metalImpactMelee, metalImpactSoundsMelee};
    // Flesh has a melee sound of its own but shares the particles of a shot.
    if (Tag::IsBody(tag)) return {fleshImpact, fleshImpactSoundsMelee};
    return {dirtImpactMelee, defaultImpactSoundsMelee};
}

const WeaponEffects::Marks& WeaponEffects::MarksFor(const std::string& tag, bool melee) const {
    if (tag == Tag::Glass) return glassMarks;
    if (tag == Tag::Metal) return melee ? metalMarksMelee : metalMarks;
    if (tag == Tag::Wood) return melee ? woodMarksMelee : woodMarks;
    // Stone has no melee marks, so a swing at it leaves the ones for dirt.
    if (melee) return dirtMarksMelee;
    return tag == Tag::Stone ? stoneMarks : dirtMarks;
}

void WeaponEffects::BulletMarks(const RaycastHit& hit, const Weapon& weapon) const {
    if (!hit.collider || IsFist(weapon) || !TakesMarks(hit.object())) return;
    const Marks& marks = MarksFor(hit.object().Tag(), weapon.IsMelee());
    if (marks.empty()) return;

    const Handle<Object> holder = MakeMarkHolder(hit.transform());
    // The twist is about the normal and is applied after the tilt onto the surface, so the mark
    // stays flat while its direction varies by up to 50 degrees either way.
    const Quat twist = AngleAxis(static_cast<float>(Random().Int(-50, 50)), hit.normal);
    const Handle<Object> mark = Spawn(Random().Pick(marks), hit.point + hit.normal * kMarkLift,
                                      twist * FromToRotation(kUp, hit.normal), holder->transform());
    if (!weapon.IsMelee()) {
        const Vec3 size = mark->transform().LocalScale();
        // One change serves both x and z, and each result is kept within 0 and 1: 0.9 with a
        // change of 0.25 becomes 1, not 1.15.
        const float change = Random().Real(-0.25f, 0.25f);
        mark->transform().SetLocalScale({Clamp01(size.x + change), size.y, Clamp01(size.z + change)});
    }
    // Only a breakable surface is handed to the mark; for others hitMesh is not set here, and the
    // mark stays until its holder's time is up.
    if (hit.object().Get<BreakableObject>()) mark->Get<FadeOutDecals>()->hitMesh = hit.object().Get<MeshRenderer>();
    Destroy(holder, kMarkLifetime);
}

void FadeOutDecals::OnStart() {
    startTime_ = Time::Now();
}

void FadeOutDecals::OnFrame() {
    if (Time::Now() - startTime_ > static_cast<float>(markDuration)) {
        Renderer& renderer = *Get<Renderer>();
        const Color color = renderer.MaterialColor();
        // Alpha falls by one per second, so a mark that starts at 0.5 is gone after half a second.
        renderer.SetMaterialColor(color.WithAlpha(color.a - Time::Delta()));
        // Tests the alpha from before this frame's step, so the renderer goes off a frame after
        // alpha reaches zero.
        renderer.SetEnabled(color.a > 0);
    }
    // Destroys the parent, not just the mark. This relies on BulletMarks giving each mark its own
    // holder; on a shared parent it would take the siblings too.
    if (hitMesh && !hitMesh->Enabled()) Destroy(transform().Parent()->object());
}

}  // namespace quarry
