/*
 * Wires the consent and sign-in controls to the code that acts on them. The two consent buttons
 * pass a click to the current GPSChecker as coming from the result screen, while the sign-in
 * button changes agreement and session together.
 */
#include "services/ConsentControls.h"

#include "engine/online/GameServices.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Agreement.h"
#include "services/GPSChecker.h"
#include "services/LaunchController.h"

namespace quarry {
namespace {

constexpr int kFramesBetweenRefreshes = 15;

void AgreeOnClick(Component& owner) {
    // The checker is looked up at the click, not here, so the newest one answers.
    owner.Get<Button>()->onClick.Listen(
        &owner, [] { GPSChecker::Instance()->PermissionGranted(GPSChecker::Source::ResultScreen); });
}

}  // namespace

REFLECT(GPSLeaderboardButton);
REFLECT(GPSPermissionGranted, CONFIGURED(PulsarValues));
REFLECT(GPSPatchController);
REFLECT(GoogleSignIn, CONFIGURED(m_text, m_image, loggedIn, loggedOut), OPERATIONS(SignIn, start));

void GPSLeaderboardButton::OnStart() {
    AgreeOnClick(*this);
}

void GPSPermissionGranted::OnStart() {
    AgreeOnClick(*this);
}

void GPSPermissionGranted::OnFrame() {
    // PingPong runs from 0 to 1 and back in two seconds: at 0.5 s the default scale is about
    // 0.2122, at 1 s it is 0.22.
    transform().SetLocalScale(kOne * Lerp(PulsarValues[0], PulsarValues[1], PingPong(Time::Now(), 1)));
}

void GPSPatchController::OnStart() {
    transform().SetParent(transform().Parent()->Parent(), Space::Self);
}

void GoogleSignIn::OnFrame() {
    // Sign-in finishes later than the click, so the label is polled; at 60 frames a second that is
    // four times a second.
    if (Time::FrameCount() % kFramesBetweenRefreshes == 0) start();
}

void GoogleSignIn::start() {
    const bool signedIn = GameServices::Get().SignedIn();
    m_image->color = signedIn ? loggedIn : loggedOut;
    m_text->text = signedIn ? "Sign out from Google" : "Sign in with Google";
}

void GoogleSignIn::SignIn() {
    if (GameServices::Get().SignedIn()) {
        Agreement::Withdraw();
        LaunchController::GooglePlayLogout();
    } else {
        Agreement::Give();
        LaunchController::GooglePlayLogIn();
    }
}

}  // namespace quarry
