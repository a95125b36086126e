/*
 * Reads the game's record from the cascade server for two users and arranges the ad test screen.
 * LocationManager and the cascades loader each download the same address in a routine and pick
 * their own members out of the text. The country ends up in the preferences, while the list of ad
 * identifiers only decides whether its loader may go. The remaining types manage the lifetime of a
 * loader object and the layout of the tester.
 */
#include "services/Cascade.h"

#include "core/StoredKeys.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "services/OnlineSettings.h"
#include "services/ServerText.h"

namespace quarry {
namespace {

constexpr int kCascadeLength = 10;
constexpr float kFoldedColumnWidth = 0.1f;

std::string RecordAddress() {
    return fmt::format("{}/api/cascade/{}", OnlineSettings::Instance().cascadeServer, Application::Identifier());
}

}  // namespace

REFLECT(LocationManager, OPERATIONS(ParseJson));
REFLECT(LoadMonetizationSettings_Cascades2, STATE(wholeCascades2URL), OPERATIONS(ParseJson, stopAll));
REFLECT(LoadMonetizationSettings, OPERATIONS(stopAll));
REFLECT(CascadeForceMode, OPERATIONS(SetAdSource));
REFLECT(CascadeTesterManager, CONFIGURED(debuggingRect, leftColumnRect, leftColumn),
        OPERATIONS(ActiveToggleLeftColumn, ToggleLeftColumn, UpdateDebugginRect));

void LocationManager::OnStart() {
    // The stored key itself is the sign that the work is done. A failed download or a record
    // without a country writes nothing, so the next start asks again.
    if (!Preferences::Has(StoredKey::kCountryCode)) Start(LookUp());
}

Routine LocationManager::LookUp() {
    const WebRequest download = ServerText::Download(RecordAddress());
    co_await WaitForReply(download);
    if (ServerText::LogArrival(download->body)) ParseJson(download->body);
}

void LocationManager::ParseJson(std::string_view jsonTxt) {
    const std::optional<std::string> country = ServerText::TextAt(jsonTxt, "/location/country");
    if (!country) return;
    Log::Info("LOCATION {}", *country);
    Preferences::SetText(StoredKey::kCountryCode, *country);
}

Routine LoadMonetizationSettings_Cascades2::Load() {
    object().KeepAcrossLoads();
    wholeCascades2URL = RecordAddress();
    const WebRequest download = ServerText::Download(wholeCascades2URL);
    co_await WaitForReply(download);
    // An empty result means that the list was too short or unreadable; the object then stays alive
    // across scene loads.
    if (!ParseJson(download->body).empty()) Destroy(object());
}

std::string LoadMonetizationSettings_Cascades2::ParseJson(std::string_view jsonTxt) {
    std::string identifiers;
    for (int i = 0; i < kCascadeLength; ++i) {
        const std::optional<std::string> id = ServerText::TextAt(jsonTxt, fmt::format("/cascade/{}/_id", i));
        // One gap voids the whole list: with nine entries the loop fails at index 9, and the nine
        // already collected are dropped.
        if (!id) return {};
        identifiers += *id + '\n';
    }
    return identifiers;
}

Routine LoadMonetizationSettings::Linger() {
    object().KeepAcrossLoads();
    co_await NextFrame();
    Destroy(object());
}

void CascadeForceMode::SetAdSource() {
    if (const auto loader = FindFirst<LoadMonetizationSettings>()) {
        // Stopping the routines first ends a Linger that is still waiting, so the loader is
        // switched off here rather than destroyed a frame later.
        loader->stopAll();
        loader->object().SetActive(false);
    }
}

void CascadeTesterManager::ActiveToggleLeftColumn(bool value) {
    leftColumn->SetActive(value);
    // Must follow SetActive, because the layout is worked out from the column's new state.
    UpdateDebugginRect();
}

void CascadeTesterManager::UpdateDebugginRect() {
    // Anchors are fractions of the parent's width. With a column whose right anchor is 0.3, the
    // table starts at 0.3 while the column is open and at 0.1 once it is folded.
    debuggingRect->anchor.min.x = leftColumn->ActiveSelf() ? leftColumnRect->anchor.max.x : kFoldedColumnWidth;
    // Without a margin the table's left edge lies exactly on the anchor set above.
    debuggingRect->margin.left = 0;
}

}  // namespace quarry
