/*
 * Puts the question of agreement between a wish for leaderboards and its fulfilment. A caller
 * names its source, which is kept while the window is open; agreement given earlier or just now
 * leads to CarryOnWithTheEventThen, which picks the follow-up from that source. The result screen
 * is started through a routine, after the window has closed.
 */
#include "services/GPSChecker.h"

#include "engine/reflect/Reflect.h"
#include "level/EnemyCounter.h"
#include "level/ResultScreenController.h"
#include "services/Agreement.h"
#include "services/AllLeaderboardsManager.h"
#include "services/ConsentControls.h"
#include "services/LaunchController.h"

namespace quarry {

REFLECT_ENUM(GPSChecker::Source, Menu, LevelEnd, ResultScreen);
REFLECT(GPSChecker, CONFIGURED(GPSWindow, AllLeaderboardPanel, RSLeaderboardButton), STATE(source),
        OPERATIONS(GPSCheckSource, CheckGPSFlag, CloseWindow, CarryOnWithTheEventThen, StartResultScreen),
        OVERLOAD(PermissionGranted, GPSChecker::Source), OVERLOAD(PermissionGranted));

void GPSChecker::GPSCheckSource(Source from) {
    source = from;
    // The source has to be set before this call, since with agreement already given the follow-up
    // runs at once and reads it.
    CheckGPSFlag();
}

void GPSChecker::CheckGPSFlag() {
    if (Agreement::Given()) {
        CarryOnWithTheEventThen();
    } else {
        GPSWindow->SetActive(true);
    }
}

void GPSChecker::PermissionGranted() {
    Agreement::Give();
    LaunchController::GooglePlayLogIn();
    CarryOnWithTheEventThen();
}

void GPSChecker::PermissionGranted(Source from) {
    source = from;
    PermissionGranted();
}

void GPSChecker::CloseWindow() {
    GPSWindow->SetActive(false);
    // A refusal at the end of a level must still lead to the result screen. From the other two
    // sources, closing the window is all that happens.
    if (source == Source::LevelEnd) StartResultScreen();
}

void GPSChecker::CarryOnWithTheEventThen() {
    Log::Info("GPS Event: {}", static_cast<int>(source));
    switch (source) {
        case Source::Menu: return OpenAllLeaderboards();
        case Source::LevelEnd: return StartResultScreen();
        case Source::ResultScreen: return UpdateResultScreen();
    }
}

void GPSChecker::OpenAllLeaderboards() {
    // Signing in forgets who waits for a board, so the popup asks for its own only afterwards.
    AllLeaderboardPanel->LogIn();
    AllLeaderboardPanel->OpenAllLeaderboard();
}

void GPSChecker::UpdateResultScreen() {
    HideResultScreenPrompt();
    if (const auto screen = FindFirst<ResultScreenController>()) screen->UpdateLeaderboard();
    Log::Info("Loggin into the leaderboard-------------------------------");
}

void GPSChecker::HideResultScreenPrompt() {
    // The search runs only while no button is known; a found one is kept for later calls. Finding
    // none is allowed and hides nothing.
    if (!RSLeaderboardButton) {
        if (const auto button = FindFirst<GPSLeaderboardButton>()) RSLeaderboardButton = button->object();
    }
    if (RSLeaderboardButton) RSLeaderboardButton->transform().Parent()->object().SetActive(false);
}

void GPSChecker::StartResultScreen() {
    Start(ResultScreenCall());
}

Routine GPSChecker::ResultScreenCall() {
    GPSWindow->SetActive(false);
    Log::Info("Closing window");
    // Counted in real time, so the wait also ends while game time stands still. The enemy counter
    // is looked up only afterwards, and without one no result screen starts.
    co_await WaitForRealSeconds(0.1f);
    if (const auto counter = FindFirst<EnemyCounter>()) counter->StartResultScreen();
}

}  // namespace quarry
