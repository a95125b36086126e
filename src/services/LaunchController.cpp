/*
 * Sets up the lasting launch object, which publishes build settings, drives the back button each
 * frame and handles signing in to game services. The first instance registers itself and, where
 * agreement exists, signs in after a delay. Later instances destroy themselves.
 */
#include "services/LaunchController.h"

#include "core/BackButton.h"
#include "core/Data.h"
#include "core/IndexUtility.h"
#include "core/Locator.h"
#include "engine/online/GameServices.h"
#include "engine/reflect/Reflect.h"
#include "services/Agreement.h"
#include "services/OnlineSettings.h"

namespace quarry {
namespace {

constexpr float kSignInDelay = 5;

}  // namespace

REFLECT_ENUM(LaunchController::Studio, Amberlynx, Cobaltfern, Dunemoth, Emberquay);
REFLECT(LaunchController, CONFIGURED(levelCount, autoWatchTime, studio, ZephraPro, desktop, nextUnlockedLevel),
        STATE(Email), STATE_AS(signedIn, [] { return GameServices::Get().SignedIn(); }),
        OPERATIONS(GooglePlayLogIn, GooglePlayLogout));

void LaunchController::OnCreate() {
    if (instance_) {
        // Returning here keeps a duplicate out of the Locator and from scheduling a second
        // sign-in.
        DestroyNow(object());
        return;
    }
    KeepFirst(instance_, *this);
    Locator::Add(this);

    if (!Agreement::Given()) return;
    CallLater(kSignInDelay, [] {
        if (Agreement::Given()) GooglePlayLogIn();  // it may have been withdrawn meanwhile
    });
}

void LaunchController::OnStart() {
    Data::SetBool(StoredKey::kZephraPro, ZephraPro);
    Data::SetBool(StoredKey::kMobileDevice, !desktop);
}

void LaunchController::OnFrame() {
    BackButton::Update();
}

std::string LaunchController::Email() const {
    const auto& addresses = OnlineSettings::Instance().studioEmails;
    const int index = static_cast<int>(studio);
    // Falls back to the first address when the studio has none of its own: Emberquay is index 3,
    // so a list of three yields entry 0. The list needs at least one entry.
    return addresses[IndexUtility::OutOfBounds(addresses, index) ? 0 : index];
}

void LaunchController::GooglePlayLogIn() {
    // Someone already signed in causes no new request, and m_action is not raised again.
    if (GameServices::Get().SignedIn()) return;
    GameServices::Get().SignIn([](bool success) {
        // Listeners hear of success only; a failed attempt is just logged.
        if (success) m_action->Raise();
        Log::Info("GooglePlayLogin.success: {} ------------------------------------------------------",
                  success ? "True" : "False");
    });
}

void LaunchController::GooglePlayLogout() {
    GameServices::Get().SignOut();
}

}  // namespace quarry
