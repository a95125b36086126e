/*
 * Registers the ad components with reflection and implements those that do something. The
 * identifiers are overlaid from stored preferences when their component starts. A debug line
 * collects its labels and background on creation, and its setters then write one cell each by
 * column, so they need OnCreate to have run.
 */
#include "services/AdTools.h"

#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quarry {

// OnStart uses these field names as preference keys, so renaming a text field also cuts it off
// from its stored text.
REFLECT(AdInitializations,
        CONFIGURED(ChartDroidId, ChartDroidSignature, ChartAppleId, ChartAppleSignature, VungleDroidId, VungleAppleId,
                   TapDroidAppId, TapDroidAppSecret, TapDroidCurrency, TapAppleAppId, TapAppleAppSecret,
                   TapAppleCurrency, ShowInterstitial, ShowMoreGames, ShowVungleVideo, NumGameLaunchesBeforeAdsShown),
        STATE(numberOfTimesPlayed));
REFLECT(HeyzapAdNetwork);
REFLECT(ExampleScript, OPERATIONS(onVideoAdWatched, onVideoFailed, ShowAd, ShowInterstitialAd, RewardFunction));
REFLECT(AdDebugLine,
        OPERATIONS(SetCurrentTime, SetProvider, SetPlacement, SetResult, MakeHeader, HighlightLine, Unhighlight));
REFLECT(AdTesterButton, OPERATIONS(LoadAdTestScene));

void AdInitializations::OnStart() {
    for (const Field& field : Class().fields) {
        const FieldPath path(field.name);
        const Value configured = path.Read(*this);
        // Flags and counts are passed over here. The configured text serves as the fallback, so a
        // field without a stored text keeps what it had.
        if (configured.Holds() == Value::Kind::Text) {
            path.Write(*this, Preferences::GetText(field.name, configured.Text()));
        }
    }
    numberOfTimesPlayed = Preferences::GetInt(StoredKey::kNumberOfTimesPlayed);
}

void AdDebugLine::OnCreate() {
    labels_ = object().GetAllInChildren<Text>();
    for (const Handle<Text>& label : labels_) label->text.clear();
    background_ = Get<Image>();
    // Saved before any highlight, because Unhighlight can only return to the colour taken here.
    plainColor_ = background_->color;
}

void AdDebugLine::SetCell(int column, std::string text) {
    // The column is the label's place among the children. With fewer labels than columns, at()
    // throws instead of writing past the end.
    labels_.at(column)->text = std::move(text);
}

void AdDebugLine::SetCurrentTime() {
    // Whole seconds, cut and not rounded: 12.7 shows as "@ 12s".
    SetCell(0, fmt::format("@ {}s", TruncateToInt(Time::Now())));
}

void AdDebugLine::MakeHeader() {
    SetCell(0, "Time");
    SetProvider("Ad Network");
    SetPlacement("Placement");
    SetResult("Showed ad?");
}

AdDebugLine& AdDebugLine::HighlightLine() {
    background_->color = kBlack.WithAlpha(0.5f);
    return *this;
}

void AdDebugLine::Unhighlight() {
    background_->color = plainColor_;
}

void AdTesterButton::LoadAdTestScene() {
    SceneManagement::Load(SceneName::kAdTest);
}

}  // namespace quarry
