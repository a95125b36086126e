/*
 * Declares the two consumables, which differ only in the need they lower; taking and removal are
 * inherited from PlayerPickup.
 */
#pragma once

#include "player/PlayerPickup.h"

namespace quarry {

class FoodPickup : public PlayerPickup {
public:
    int hungerToRemove = 15;
    int healthToRestore = 5;

private:
    bool GiveTo(FPSPlayer& player) override;
};

class DrinkPickup : public PlayerPickup {
public:
    int thirstToRemove = 15;
    int healthToRestore = 5;

private:
    bool GiveTo(FPSPlayer& player) override;
};

}  // namespace quarry
