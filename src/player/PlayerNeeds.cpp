/*
 * Raises hunger and thirst over time, shows them, and harms the player while either is at its
 * worst. Timed rises and outside changes both go through ChangeNeed, which clamps, stamps the time
 * and refreshes the display. SufferNeed then applies the harm at its own interval. Fatal thirst
 * calls Die at once, while fatal hunger stops time and leaves the decision to the prompt in
 * OnImmediateDraw.
 */
#include "engine/scene/Application.h"
#include "player/FPSPlayer.h"
#include "player/NeedText.h"

namespace quarry {
namespace {

/// Hunger and thirst start to hurt here.
constexpr float kWorstNeed = 100;

void ShowNeed(const Handle<Object>& display, float points) {
    if (!display) return;
    for (const auto& label : display->GetAllInChildren<NeedText>()) label->Show(points);
}

}  // namespace

void FPSPlayer::StartNeeds() {
    if (usePlayerHunger) hungerGuiObjInstance = CreateDisplay(hungerGuiObj);
    if (usePlayerThirst) thirstGuiObjInstance = CreateDisplay(thirstGuiObj);
    ShowNeed(hungerGuiObjInstance, hungerPoints);
    ShowNeed(thirstGuiObjInstance, thirstPoints);
}

void FPSPlayer::UpdateHunger(float amount) {
    ChangeNeed(hungerPoints, amount, hunger_, hungerGuiObjInstance);
}

void FPSPlayer::UpdateThirst(float amount) {
    ChangeNeed(thirstPoints, amount, thirst_, thirstGuiObjInstance);
}

void FPSPlayer::ChangeNeed(float& points, float amount, NeedTimes& times, const Handle<Object>& display) {
    if (!Alive()) return;
    // Keeps points from 0 to 100: 10 points changed by -15 give 0, not -5.
    points = Clamp(points + amount, 0, kWorstNeed);
    // Restarts the wait for the next timed point, so eating or drinking also postpones it.
    times.changed = Time::Now();
    ShowNeed(display, points);
}

void FPSPlayer::UpdateNeeds() {
    if (usePlayerHunger) {
        if (Time::Now() > hunger_.changed + hungerInterval) UpdateHunger(1);
        if (SufferNeed(hungerPoints, hunger_, starveInterval, starveAmt)) {
            starved_ = true;
            Time::SetScale(0);  // frees the mouse to answer the prompt
        }
    }
    if (usePlayerThirst) {
        if (Time::Now() > thirst_.changed + thirstInterval) UpdateThirst(1);
        if (SufferNeed(thirstPoints, thirst_, thirstDamInterval, thirstDamAmt)) Die();
    }
}

/// Returns whether it has just proved fatal.
bool FPSPlayer::SufferNeed(float points, NeedTimes& times, float interval, float healthChange) {
    // The health test keeps a player who is already dead from being reported as a new death.
    if (points < kWorstNeed || Time::Now() <= times.harmed + interval || hitPoints <= 0) return false;
    // The amount is added to health, so only a negative one hurts.
    HealPlayer(healthChange);
    ShowPain();
    // Also holds back regeneration, which waits for a time after the last damage.
    timeLastDamaged_ = times.harmed = Time::Now();
    return !Alive();
}

void FPSPlayer::OnImmediateDraw() {
    if (!starved_) return;
    const Vec2 screen = Application::ScreenSize();
    // Takes fractions of the screen: on 1920 by 1080, at(0.25, 0.2, 0.5) starts at 480, 216 and is
    // 960 wide.
    const auto at = [&](float x, float y, float width) {
        return Rect{x * screen.x, y * screen.y, width * screen.x, 0.11f * screen.y};
    };
    // Whole-number division: a width of 1920 gives a size of 54.
    GameStyle.fontSize = TruncateToInt(screen.x) / 35;
    GuiStyle style = GameStyle;
    style.background = nullptr;

    Gui::Box({0.15f * screen.x, 0.15f * screen.y, 0.7f * screen.x, 0.67f * screen.y}, "");
    Gui::Label(at(0.25f, 0.2f, 0.5f), "You just died", style);
    Gui::Label(at(0.25f, 0.35f, 0.5f), "Want to earn Health by watching an awesome Video Game Trailer?", style);
    const bool yes = Gui::Button(at(0.2f, 0.65f, 0.1f), "Yes", GameStyle);
    const bool no = Gui::Button(at(0.55f, 0.65f, 0.1f), "No", GameStyle);
    if (!yes && !no) return;

    // Closes the prompt and lets time run again before either answer takes effect.
    starved_ = false;
    Time::SetScale(1);
    if (yes) {
        GiveReward();
    } else {
        object().Send("Die");
    }
}

}  // namespace quarry
