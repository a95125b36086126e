#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Animator;
class Image;
class Picture;
class Text;

/// Pays cubes for the first visit to the menu on each day, more for each of seven days in a row.
class DailyRewardManager : public Behaviour {
public:
    static constexpr int kDays = 7;

    int day1Reward = 0, day2Reward = 0, day3Reward = 0, day4Reward = 0, day5Reward = 0, day6Reward = 0, day7Reward = 0;

    /// Hidden while the popup shows. Left empty, this and `earnedCubesText` are those of the shell's menu.
    Handle<Object> ui;
    Handle<Text> earnedCubesText;
    Handle<Object> dailyRewardPopUp;
    Handle<Text> rewardText;

    /// One tile for each day of the cycle.
    std::array<Handle<Image>, kDays> days;
    std::array<Handle<Text>, kDays> dayText;
    std::array<Handle<Text>, kDays> dayAmountText;
    AssetPtr<Picture> dailyPrevious, dailyCurrent, dailyNext, dailyUpcoming;

    int totalCubes = 0;

    void ClosePopUp();

private:
    void OnStart() override;
    void OnDestroy() override;

    /// Days of the cycle count from 1.
    int RewardFor(int day) const;
    void MarkDays(int today);
    void Pay(int day);
    void ShowBalance();
};

/// Opens the gift on the reward popup, and then closes the popup. Without an animator its operations act on `gift`.
class PlayAnimation : public Behaviour {
public:
    Handle<Animator> gift;
    float timeToClose = 1;

    void EnableAnimation(Handle<Animator> animator = {});
    void DisableAnimation(Handle<Animator> animator = {});
    void EnableBox(Handle<Animator> animator = {});
    void DisableBox(Handle<Animator> animator = {});

private:
    void Switch(const Handle<Animator>& animator, std::string_view parameter, bool on, std::string_view operation);
    Routine ClosePanel();
};

/// Lets a tap on the gift lift its lid.
class BoxOpen : public Component {
public:
    /// Without an animator, the one on its own object.
    void Open(Handle<Animator> animator = {});
};

}  // namespace quarry
