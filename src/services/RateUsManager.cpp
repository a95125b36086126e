/*
 * Opening the popup either shows the star page or, for a player who has already answered, goes
 * straight on to the map. Choosing a star stores the rating, switches to the answer page and
 * starts a countdown that confirms by itself. Confirming opens the store page or a mail, depending
 * on `indexHolder_`, and then closes. The ways out meet in `Close`, which lifts a pause and loads
 * the map.
 */
#include "services/RateUsManager.h"

#include "core/Data.h"
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIGamePlay.h"
#include "core/UIManager.h"
#include "engine/online/Links.h"
#include "engine/online/Web.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Joystick.h"
#include "services/OnlineSettings.h"
#include "services/StudioSettings.h"

namespace quarry {
namespace {

// An index from 0, so four and five stars count as good.
constexpr int kFirstGoodRating = 3;
// Measured in real time, so the countdown also runs while the game is paused.
constexpr float kSecondsToConfirm = 7;

/// Mail programs do not read "+" as a blank.
std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    // The subject "Customer Feedback", for example, ends up as "Customer%20Feedback".
    for (char c : Web::Escape(text)) escaped += c == '+' ? std::string("%20") : std::string(1, c);
    return escaped;
}

}  // namespace

REFLECT(RateUsManager, BASE(ClosablePopup),
        CONFIGURED(panelA, panleB, m_Stars, m_GoldStar, m_GreyStar, m_Face, m_Faces, message, messageText),
        STATE(fromSettings),
        OPERATIONS(SetStars, ConfirmEmail, DontAskAgain, Close, Prompted, LoadStars, SendBadEmail,
                   ActiveGamePlayUIElements));

void RateUsManager::OnEnable() {
    ClosablePopup::OnEnable();
    panleB->SetActive(false);
    panelA->SetActive(true);
    // The listeners are taken out before they are called. One that registers again during the call
    // lands in the emptied event and waits for the next opening.
    std::exchange(onEnable_, {}).Raise();
    ActiveGamePlayUIElements(false);

    // The flag is set by rating as well as by declining, so either one skips the popup from then
    // on, unless it is opened from the settings.
    if (Data::GetBool(StoredKey::kDontAskForRating) && !fromSettings) {
        Close();
    } else {
        LoadStars();
    }
}

void RateUsManager::OnDisable() {
    ClosablePopup::OnDisable();
    std::exchange(onDisable_, {}).Raise();
}

void RateUsManager::LoadStars() {
    for (int i = 0; i < std::ssize(m_Stars); ++i) {
        m_Stars[i]->sprite = Data::GetBool(StoredKey::RatingStar(i)) ? m_GoldStar : m_GreyStar;
    }
}

void RateUsManager::SetStars(int starIndex) {
    indexHolder_ = starIndex;
    // Stars up to the chosen one are stored as lit and the rest as unlit, so a lower rating also
    // clears earlier stars: index 2 lights 0, 1 and 2 and clears 3 and 4.
    for (int i = 0; i < std::ssize(m_Stars); ++i) Data::SetBool(StoredKey::RatingStar(i), i <= starIndex);
    Data::SetBool(StoredKey::kDontAskForRating, true);
    LoadStars();

    // `ShowAnswer` indexes its five-element tables unchecked, so an index outside them must not
    // get there.
    if (starIndex >= 0 && starIndex < std::ssize(m_Stars)) ShowAnswer();
    panelA->SetActive(false);
    panleB->SetActive(true);
    Start(StartEmailAutomation());
}

// Maps the rating to a face and a text. Four stars, index 3, give face 1 and text 2 with the last
// text appended; one star gives face 2 and text 0 alone.
void RateUsManager::ShowAnswer() {
    constexpr int kFaceOfRating[] = {2, 0, 0, 1, 1};
    constexpr int kTextOfRating[] = {0, 1, 1, 2, 3};
    m_Face->sprite = m_Faces.at(kFaceOfRating[indexHolder_]);
    message->text = messageText.at(kTextOfRating[indexHolder_]);
    if (indexHolder_ >= kFirstGoodRating) message->text += "\n\n" + messageText.back();
}

Routine RateUsManager::StartEmailAutomation() {
    co_await WaitForRealSeconds(kSecondsToConfirm);
    ConfirmEmail();
}

void RateUsManager::ConfirmEmail() {
    // Relies on `SetStars` having stored the rating; before that, `indexHolder_` is 0 and leads to
    // the mail.
    if (indexHolder_ >= kFirstGoodRating) {
        Links::Open(OnlineSettings::Instance().StorePage(Application::Identifier()));
    } else {
        SendBadEmail();
    }
    Close();
}

void RateUsManager::SendBadEmail() {
    const std::string body = fmt::format(
        "Tell us what you think about our game, send suggestions and ideas! And feel free to report bugs!\n"
        "BundleID {} {}, BVC ",
        Application::Identifier(), Application::Version());
    // Subject and body are escaped because their blanks and line breaks may not stand in a mail
    // link as they are.
    Links::Open(fmt::format("mailto:{}?subject={}&body={}", StudioSettings::Instance().Email(),
                            MyEscapeURL("Customer Feedback"), MyEscapeURL(body)));
}

void RateUsManager::ActiveGamePlayUIElements(bool value) {
    // The HUD and each of its parts may be absent; whatever exists is still switched.
    const auto hud = Locator::Get<UIGamePlay>();
    if (!hud) return;
    if (hud->normal.crosshairs) hud->normal.crosshairs->SetEnabled(value);
    if (hud->normal.tapIcon) hud->normal.tapIcon->SetEnabled(value);
    if (hud->controls.joystick) hud->controls.joystick->SetEnabled(value);
    hud->ActiveAllPopups(value);
}

void RateUsManager::DontAskAgain() {
    // Only the flag is stored; the stars keep their earlier state.
    Data::SetBool(StoredKey::kDontAskForRating, true);
    Close();
}

void RateUsManager::Close() {
    object().SetActive(false);
    // Leaving for the map from the settings of a paused level takes the pause popup along, and the loading popup
    // moves only while time runs.
    if (const auto ui = UIManager::Instance(); ui && ui->pausePanel) ui->pausePanel->SetActive(false);
    // Only a full stop is undone; any other time scale is kept.
    if (Time::Scale() == 0) Time::SetScale(1);
    UIManager::LoadScene(SceneName::kLevelSelect);
}

}  // namespace quarry
