/*
 * Shows the cube balance on screen and lets the player pick up coins. CubePickupUI reads the
 * balance each frame and chases it with a number of its own, so whoever changes the balance need
 * not notify it. The coin writes to a stored purse instead, and nothing here displays that purse.
 */
#include "level/CubeCounters.h"

#include "core/BlockCurrency.h"
#include "core/Layers.h"
#include "core/SaturatedSum.h"
#include "core/StoredKeys.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"

namespace quarry {

REFLECT(CubePickupUI,
        CONFIGURED(label, panel, EarningSound, SpendingSound, Acceleration, scaleSpeed, textLargeScale, textSmallScale,
                   EarningColor, SpendingColor),
        STATE(currentBalance, velocity));
REFLECT(CubesAmountText, CONFIGURED(MyText));
REFLECT(CurrencyScaleAnimation);
REFLECT(_GoldPickup, CONFIGURED(GoldSound, GoldValue));

std::string CubeCountText(int cubes) {
    return fmt::format("x {}", cubes);
}

void CubePickupUI::OnEnable() {
    currentBalance = static_cast<float>(BlockCurrency::Balance());
    // A run that hiding cut short starts afresh: its pace and colour belong to a number that is no longer shown.
    if (velocity != 0) EndRun();
    ShowNumber();
}

void CubePickupUI::OnStart() {
    // The colour and scale found here are what a finished run returns to.
    regularColor_ = label->color;
    textNormalScale_ = textCurrentScale_ = panel->LocalScale().x;
}

void CubePickupUI::OnFrame() {
    const auto targetBalance = static_cast<float>(BlockCurrency::Balance());
    if (currentBalance != targetBalance) StepNumber(targetBalance);
    // The scale follows the number, so in the frame that the number arrives the panel already
    // starts back to its normal size.
    StepScale(targetBalance);
}

void CubePickupUI::StepNumber(float targetBalance) {
    const float direction = Sign(targetBalance - currentBalance);
    // If the balance crosses to the other side during a run, the old speed is braked first, and
    // the number drifts on before it turns.
    velocity += direction * Acceleration * Time::Delta();
    currentBalance += velocity * Time::Delta();

    // A changed sign means that the step went too far. With a target of 12, a number of 11.9 and a
    // velocity of 10, a step of 0.02 s gives 12.1, which is set back to 12.
    if (Sign(targetBalance - currentBalance) != direction) {
        currentBalance = targetBalance;
        EndRun();
    } else {
        label->color = direction > 0 ? EarningColor : SpendingColor;
        const auto& sound = direction > 0 ? EarningSound : SpendingSound;
        const auto source = Get<AudioSource>();
        // The flag is exchanged last, so it is spent only when there is a clip and a source to
        // play it.
        if (sound && source && !std::exchange(playingSound_, true)) source->PlayOneShot(sound);
    }
    ShowNumber();
}

void CubePickupUI::EndRun() {
    velocity = 0;
    label->color = regularColor_;
    playingSound_ = false;
}

void CubePickupUI::StepScale(float targetBalance) {
    const float wanted = targetBalance > currentBalance   ? textLargeScale
                         : targetBalance < currentBalance ? textSmallScale
                                                          : textNormalScale_;
    if (textCurrentScale_ == wanted) return;
    // At the default speed of 2.5, growing from 1 to 2 takes 0.4 s.
    textCurrentScale_ = MoveTowards(textCurrentScale_, wanted, scaleSpeed * Time::Delta());
    panel->SetLocalScale({textCurrentScale_, textCurrentScale_, 1});
}

void CubePickupUI::ShowNumber() const {
    label->text = CubeCountText(TruncateToInt(currentBalance));
}

void CubesAmountText::OnEnable() {
    if (!MyText) MyText = Get<Text>();
    MyText->text = CubeCountText(BlockCurrency::Balance());
}

void CurrencyScaleAnimation::OnCreate() {
    if (const auto animation = Get<Animation>()) animation->Play("CubesAmount");
}

void _GoldPickup::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so another collider passing through does not use up the coin.
    if (other.object().Tag() != Tag::Player || std::exchange(taken_, true)) return;

    Get<AudioSource>()->PlayOneShot(GoldSound);
    Preferences::SetInt(StoredKey::kGold, SaturatedSum(Preferences::GetInt(StoredKey::kGold), GoldValue));
    Get<Renderer>()->SetEnabled(false);
    Destroy(object(), GoldSound ? GoldSound->Length() : 0);
}

}  // namespace quarry
