/*
 * Draws the screen that `level` selects and handles its presses in the same pass, since an
 * immediate-mode button reports its press from the call that draws it. Sizes measured on creation
 * feed the layout helpers, and the start settles the stored settings that the screens rely on.
 * Each pass draws the top button first, then either the power-up offer or, once that is over, the
 * sound buttons and the screen itself.
 */
#include "menus/older/GuiTemp.h"

#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "level/PowerUp.h"
#include "level/TimeManager.h"
#include "menus/older/StoreObjects.h"

namespace quarry {
namespace {

// The indexes have gaps, so `imgs` must reach entry 15 for the retry button to be drawn; `at`
// throws on a shorter list.
enum Img { kTop = 0, kLeftSound = 5, kRightSound = 6, kScore = 10, kGameOver = 12, kNextLevel = 13, kRetry = 15 };

constexpr float kDefaultSensitivity = 3;

}  // namespace

REFLECT_ENUM(GuiTemp::Level, Menu, Score, Credits, Settings, LevelSelect, GameOver, Store);
REFLECT(GuiTemp, CONFIGURED(level, imgs, ButtonClicked, ProjectLeader, Designer, Programmer, GameStyle, ZephraPro),
        STATE(startingOffer), OPERATIONS(OnBackButtonPressed, onVideoAdWatched, onVideoFailed));

// On a screen of 1000 by 800 the margin is 10 by 10 and the unit 100 by 100.
void GuiTemp::OnCreate() {
    screen_ = Application::ScreenSize();
    margin_ = screen_ / Vec2(100, 80);
    unit_ = screen_ / Vec2(10, 8);
}

void GuiTemp::OnStart() {
    ZephraPro = StoredZephraPro(ZephraPro);
    Preferences::SetInt(StoredKey::kTouch, Application::TouchControls());
    // Written back so that the save and the field agree, whichever of them supplied the value.
    Preferences::SetInt(StoredKey::kPro, ZephraPro);
    // A stored sensitivity of 0 counts as not set.
    if (Preferences::GetReal(StoredKey::kSensitivity) == 0) {
        Preferences::SetReal(StoredKey::kSensitivity, kDefaultSensitivity);
    }

    levelLoader_ = FindByName("LoadingObject");
    const auto missions = TimeManager::Instance();
    // Read once, before `DrawTimerResult` can store a new win. Read on each pass instead, the
    // weapon's announcement would give way to the shorter line after a single draw.
    clockAlreadyBeaten_ = missions && Preferences::GetInt(StoredKey::WeaponWon(missions->m_LevelIndex)) == 1;
}

// `canExit` matters on the menu only; the drawn top button passes false, so it can't quit the
// game.
void GuiTemp::OnBackButtonPressed(bool canExit) {
    switch (level) {
        case Level::Menu:
            if (canExit) Application::Quit();
            break;
        case Level::Score:
        case Level::GameOver: SceneManagement::Load(SceneName::kLevelSelect); break;
        case Level::Credits:
        case Level::LevelSelect: SceneManagement::Load(SceneName::kMenu); break;
        case Level::Settings:
        case Level::Store: break;
    }
}

// The parameters are taken by value because the routine still needs them after it has been
// suspended. A clip of 2 seconds delays the load by 1.6.
Routine GuiTemp::MyDelay(std::string levelName, AssetPtr<AudioClip> audioVar) {
    Get<AudioSource>()->PlayOneShot(audioVar);
    co_await WaitForSeconds(0.8f * audioVar->Length());
    SceneManagement::Load(levelName);
}

void GuiTemp::OnImmediateDraw() {
    Gui::Scope scope;
    scope.SetDepth(kOlderScreenDepth);
    scope.SetBackgroundTint(kClear);
    // Follows the current width, in whole numbers: 1920 gives 64.
    GameStyle.fontSize = TruncateToInt(Application::ScreenSize().x) / 30;

    // Drawn ahead of the offer, so going back works while the offer is still up.
    if (Gui::Button({unit_.x, margin_.y, 8 * unit_.x, 2 * unit_.x}, imgs.at(kTop))) OnBackButtonPressed(false);
    if (startingOffer) {
        // A true result ends the offer, but the pass returns all the same; the screen appears from
        // the next one.
        startingOffer = !PowerUp::OfferStartPowerUp();
        return;
    }

    DrawSoundButtons();
    // The menu and the store leave the "Levels" object as it is; the other screens hide it, except
    // for the level selection.
    if (level != Level::Menu && level != Level::Store) ShowLevels(level == Level::LevelSelect);
    switch (level) {
        case Level::Score: DrawScore(); break;
        case Level::Credits: DrawCredits(); break;
        case Level::Settings: DrawSettings(); break;
        case Level::GameOver: DrawGameOver(); break;
        default: break;
    }
}

void GuiTemp::DrawSoundButtons() {
    Rect button = BottomLeft(1);
    if (Gui::Button(button, imgs.at(kLeftSound))) Click();
    // Mirrors the left button: at a width of 1000 they span 120 to 420 and 590 to 890.
    button.x = screen_.x - margin_.x - 4 * unit_.x;
    if (Gui::Button(button, imgs.at(kRightSound))) Click();
}

void GuiTemp::DrawScore() {
    Gui::Draw(Cell(2, 2.7f, 6, 1.5f), imgs.at(kScore));
    GameStyle.textColor = kWhite;
    Gui::Label(Cell(2.3f, 4.2f, 6, 1), fmt::format("You Killed {} Enemies", Preferences::GetInt(StoredKey::kKilled)),
               GameStyle);
    // Comes before the early return below, or the result would show only in the pass where the
    // button is pressed.
    DrawTimerResult();

    if (!Gui::Button(BottomLeft(1.9f), imgs.at(kNextLevel))) return;
    Click();
    const int nextLevel = Preferences::GetInt(StoredKey::kNextLevel);
    SceneManagement::Load(nextLevel);
    if (ZephraPro && levelLoader_) levelLoader_->Send("LoadNextLevel", nextLevel);
}

void GuiTemp::DrawTimerResult() {
    const auto line = [this](float top, std::string_view text) { Gui::Label(Cell(2.3f, top, 6, 1), text, GameStyle); };

    const auto missions = TimeManager::Instance();
    // A level without a `TimeManager` is reported like a missed time.
    if (!missions || !missions->CompletedInTime()) {
        line(5.1f, "but you failed to beat the timer for this level");
    } else if (clockAlreadyBeaten_) {
        line(4.55f, "And you beat the level's timer!");
    } else {
        const int index = missions->m_LevelIndex;
        // Repeated on each pass with the same value. `clockAlreadyBeaten_` stays false meanwhile,
        // so the weapon is named for as long as this screen is up.
        Preferences::SetInt(StoredKey::WeaponWon(index), 1);
        line(4.55f, "And you beat the level's timer");
        line(4.9f, fmt::format("for the permanent weapon {}!", NameOf(missions->unlockableWeapon.at(index))));
    }
}

void GuiTemp::DrawCredits() {
    const auto line = [this](float top, const std::string& text) {
        Gui::Label({0.5f * unit_.x, top * unit_.y, 3.5f * unit_.x, 1.3f * unit_.y}, text, GameStyle);
    };

    // The style is shared, so wrapping stays off for whatever is drawn with it later.
    GameStyle.wrap = false;
    line(3.25f, "Project Manager     -   " + ProjectLeader);
    line(3.75f, "Designer     -   " + Designer);
    line(4.25f, "Programmer    -   " + Programmer);
}

void GuiTemp::DrawSettings() {
    // This screen needs its own way out, because `OnBackButtonPressed` does nothing for it.
    if (Gui::Button({3.2f * unit_.x, 4.25f * unit_.y, 3.5f * unit_.x, 1.3f * unit_.y}, "Back To Menu", GameStyle)) {
        SceneManagement::Load(SceneName::kMenu);
    }
}

void GuiTemp::DrawGameOver() {
    Gui::Draw(Cell(2, 2.7f, 6, 2), imgs.at(kGameOver));
    if (Gui::Button(BottomLeft(1.9f), imgs.at(kRetry))) {
        SceneManagement::Load(Preferences::GetInt(StoredKey::kCurrentLevel));
    }
}

// The height is scaled by the width's unit, so a picture keeps its proportions on any screen
// shape. At 1000 by 800, `Cell(2, 2.7f, 6, 1.5f)` lies at 200, 270 and measures 600 by 150.
Rect GuiTemp::Cell(float left, float top, float width, float height) const {
    return {left * unit_.x, top * unit_.y, width * unit_.x, height * unit_.x};
}

Rect GuiTemp::BottomLeft(float rise) const {
    return {2 * margin_.x + unit_.x, screen_.y - margin_.y - rise * unit_.x, 3 * unit_.x, unit_.x};
}

// Does nothing if there is no parent or it has no "Levels" child.
void GuiTemp::ShowLevels(bool shown) const {
    const auto parent = transform().Parent();
    if (const auto levels = parent ? parent->Find("Levels") : nullptr) levels->object().SetActive(shown);
}

void GuiTemp::Click() const {
    Get<AudioSource>()->PlayOneShot(ButtonClicked);
}

}  // namespace quarry
