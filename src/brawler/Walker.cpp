/*
 * Counts down the dummy's life each frame and kills it at zero or when a striking limb touches it.
 * Either way Die raises the animator's flag, and from then on each frame only follows the death
 * animation until the object can be destroyed.
 */
#include "brawler/Walker.h"

#include "brawler/AttackLimb.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Walker, CONFIGURED(lifeTime, impactVFX), STATE(shouldDie));

namespace {

constexpr int kVariants = 6;
constexpr std::string_view kDying = "Base Layer.Dying";
constexpr std::string_view kDead = "Base Layer.Dead";

}  // namespace

void Walker::OnCreate() {
    animController_ = Get<Animator>();
    for (const char* variant : {"Walk1", "Walk2", "Death"}) {
        // Random picks among the walking and death clips, so that dummies made together differ.
        animController_->SetFloat(variant, static_cast<float>(Random().Int(0, kVariants)));
    }
}

void Walker::OnFrame() {
    lifeTime -= Time::Delta();
    if (shouldDie) {
        FollowDeath();
    } else if (lifeTime <= 0) {
        Die();
    }
}

void Walker::Examine(const Collision& collision) {
    const auto limb = collision.object().Get<AttackLimb>();
    if (!limb) return;

    limb->Enable(false);  // so that one blow fells one dummy
    Die();
    if (!impactVFX) return;
    for (const ContactPoint& contact : collision.contacts) Spawn(impactVFX, contact.point);
}

void Walker::Die() {
    // Moves OnFrame from the countdown to FollowDeath, so an expired life does not raise the flag
    // again each frame.
    shouldDie = true;
    animController_->SetBool("Die", true);
}

void Walker::FollowDeath() {
    const AnimatorStateInfo next = animController_->NextState();
    // Lowered once the fall has begun, so that the flag does not set it off a second time.
    if (next.IsName(kDying)) animController_->SetBool("Die", false);
    // Destroyed during the transition from falling to lying dead, not after it.
    if (animController_->CurrentState().IsName(kDying) && next.IsName(kDead)) Destroy(object());
}

}  // namespace quarry
