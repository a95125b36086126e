/*
 * Pays the daily gift when the scene starts. ClaimToday compares the stored visit with the clock,
 * moves the cycle on and stores it; its result marks the tiles and sets the payment, and without
 * one neither happens. The balance label is written before the payment, so it shows the new sum
 * once ClosePopUp has run. PlayAnimation switches the gift's animators and calls ClosePopUp after
 * a delay.
 */
#include "menus/DailyRewardManager.h"

#include <optional>

#include "core/BlockCurrency.h"
#include "core/Locator.h"
#include "core/StoredKeys.h"
#include "engine/animation/Animator.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Calendar.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/CubeCounters.h"
#include "menus/UIMenu.h"

namespace quarry {
namespace {

constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// Stores today's visit and returns its day of the cycle; none when today has been paid already.
std::optional<int> ClaimToday() {
    const DateTime today = DateTime::Now();
    const std::string_view weekday = kWeekdays[today.Weekday()];
    const int lastDayOfYear = Preferences::GetInt(StoredKey::kRewardedDayNumber);
    // Both values must match. The same day number falls one or two weekdays later in the next
    // year, so the weekday tells the two years apart.
    if (lastDayOfYear == today.DayOfYear() && Preferences::GetText(StoredKey::kRewardedDay) == weekday) return {};

    const int lastDay = Preferences::GetInt(StoredKey::kDayCounter);
    // A stored 0 counts as no visit so far. Yesterday is worked out from the date, so on 1 January
    // it is day 365 or 366 and the run carries on over New Year.
    const bool inARow = lastDayOfYear == 0 || lastDayOfYear == today.PlusDays(-1).DayOfYear();
    // Day 3 paid yesterday gives 4. Day 7, a missed day or an empty counter gives 1.
    const int day = inARow && lastDay > 0 && lastDay < DailyRewardManager::kDays ? lastDay + 1 : 1;

    // Stored before the caller pays, so another start of the scene on the same day finds the visit
    // and pays nothing.
    Preferences::SetText(StoredKey::kRewardedDay, weekday);
    Preferences::SetInt(StoredKey::kRewardedDayNumber, today.DayOfYear());
    Preferences::SetInt(StoredKey::kDayCounter, day);
    return day;
}

}  // namespace

REFLECT(DailyRewardManager,
        CONFIGURED(day1Reward, day2Reward, day3Reward, day4Reward, day5Reward, day6Reward, day7Reward, ui,
                   earnedCubesText, dailyRewardPopUp, rewardText, days, dayText, dayAmountText, dailyPrevious,
                   dailyCurrent, dailyNext, dailyUpcoming),
        STATE(totalCubes), OPERATIONS(ClosePopUp));
REFLECT(PlayAnimation, CONFIGURED(gift, timeToClose), OVERLOAD(EnableAnimation), OVERLOAD(DisableAnimation),
        OVERLOAD(EnableBox), OVERLOAD(DisableBox),
        OPERATIONS(EnableAnimation, DisableAnimation, EnableBox, DisableBox));
REFLECT(BoxOpen, OVERLOAD(Open), OPERATIONS(Open));

void DailyRewardManager::OnStart() {
    if (const auto menu = Locator::Get<UIMenu>()) {
        // Handles set in the scene take precedence over the menu's.
        if (!ui) ui = menu->screen;
        if (!earnedCubesText) earnedCubesText = menu->cubeLabel;
    }
    for (int i = 0; i < kDays; ++i) dayAmountText[i]->text = std::to_string(RewardFor(i + 1));
    ShowBalance();

    if (const auto day = ClaimToday()) {
        MarkDays(*day);
        Pay(*day);
    }
}

/// The menu outlives this scene, and must not stay hidden with the popup gone.
void DailyRewardManager::OnDestroy() {
    if (ui) ui->SetActive(true);
}

// The index is not checked, so the day has to lie between 1 and kDays, as ClaimToday's results do.
int DailyRewardManager::RewardFor(int day) const {
    return std::array{day1Reward, day2Reward, day3Reward, day4Reward, day5Reward, day6Reward, day7Reward}[day - 1];
}

void DailyRewardManager::MarkDays(int today) {
    for (int day = 1; day <= kDays; ++day) {
        dayText[day - 1]->text = day == today ? "Today" : fmt::format("Day {}", day);
        // With today as 3, tiles 1 and 2 are previous, 3 is current, 4 is next and 5 to 7 are
        // upcoming. On day 7 no tile is next.
        days[day - 1]->sprite = day < today        ? dailyPrevious
                                : day == today     ? dailyCurrent
                                : day == today + 1 ? dailyNext
                                                   : dailyUpcoming;
    }
}

/// A gift is paid in full even above the ceiling of `BlockCurrency::Add`.
void DailyRewardManager::Pay(int day) {
    // Adding in double keeps a large balance from overflowing int during the sum.
    totalCubes = TruncateToInt(static_cast<double>(BlockCurrency::Balance()) + RewardFor(day));
    BlockCurrency::SetBalance(totalCubes);
    Analytics::Send(fmt::format("Reward Day {}", day));

    rewardText->text = fmt::format("+ {} cubes", RewardFor(day));
    // ClosePopUp shows it again, or OnDestroy if the scene goes first.
    ui->SetActive(false);
    dailyRewardPopUp->SetActive(true);
}

// Calling it twice does no more than calling it once, so a button and the timed close may both
// reach it.
void DailyRewardManager::ClosePopUp() {
    ui->SetActive(true);
    dailyRewardPopUp->SetActive(false);
    ShowBalance();
}

void DailyRewardManager::ShowBalance() {
    earnedCubesText->text = CubeCountText(BlockCurrency::Balance());
}

void PlayAnimation::EnableAnimation(Handle<Animator> animator) {
    Switch(animator, "GiftOpen", true, "EnableAnimation");
}

void PlayAnimation::DisableAnimation(Handle<Animator> animator) {
    Switch(animator, "GiftOpen", false, "DisableAnimation");
}

void PlayAnimation::EnableBox(Handle<Animator> animator) {
    Switch(animator, "Open", true, "EnableBox");
    // The close is timed from here by `timeToClose`; it does not wait for the animation to end.
    Start("ClosePanel", ClosePanel());
}

void PlayAnimation::DisableBox(Handle<Animator> animator) {
    Switch(animator, "Open", false, "DisableBox");
}

void PlayAnimation::Switch(const Handle<Animator>& animator, std::string_view parameter, bool on,
                           std::string_view operation) {
    (animator ? animator : gift)->SetBool(parameter, on);
    Log::Info("PlayAnimation.{}", operation);
}

Routine PlayAnimation::ClosePanel() {
    co_await WaitForSeconds(timeToClose);
    // Needs the manager on the same object as this component.
    Get<DailyRewardManager>()->ClosePopUp();
}

void BoxOpen::Open(Handle<Animator> animator) {
    (animator ? animator : Get<Animator>())->SetBool("GiftOpen", true);
}

}  // namespace quarry
