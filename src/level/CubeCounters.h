#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;
class Text;

/// "x 12".
std::string CubeCountText(int cubes);

/// Runs towards the cube balance ever faster: large and green on the way up, small and red on the way down.
class CubePickupUI : public Behaviour {
public:
    Handle<Text> label;
    /// What grows and shrinks.
    Handle<Transform> panel;
    /// Played once a run, by the sound source beside it.
    AssetPtr<AudioClip> EarningSound, SpendingSound;
    /// Cubes a second, each second.
    float Acceleration = 50;
    float scaleSpeed = 2.5f;
    float textLargeScale = 2;
    float textSmallScale = 0.5f;
    Color EarningColor = kGreen;
    Color SpendingColor = kRed;

    /// The number on screen.
    float currentBalance = 0;
    /// Cubes a second, signed. A run keeps it, whatever the balance does, until the number reaches the balance.
    float velocity = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void StepNumber(float targetBalance);
    void StepScale(float targetBalance);
    void EndRun();
    void ShowNumber() const;

    float textNormalScale_ = 1;
    float textCurrentScale_ = 1;
    Color regularColor_;
    bool playingSound_ = false;
};

/// Writes the cube balance into a label each time it is shown.
class CubesAmountText : public Behaviour {
public:
    /// The one beside it when left empty.
    Handle<Text> MyText;

private:
    void OnEnable() override;
};

class CurrencyScaleAnimation : public Behaviour {
    void OnCreate() override;
};

/// A coin for the older screens' purse, which is not the cube balance.
class _GoldPickup : public Behaviour {
public:
    AssetPtr<AudioClip> GoldSound;
    int GoldValue = 1;

    void OnTriggerEnter(Collider& other) override;

private:
    /// It lingers, unseen, while its sound plays.
    bool taken_ = false;
};

}  // namespace quarry
