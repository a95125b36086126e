#pragma once

#include "player/PlayerPickup.h"

namespace quarry {

/// A health pack, taken by touch or by use.
class HealthPickup : public TouchPickup {
public:
    float healthToAdd = 25;

private:
    bool GiveTo(FPSPlayer& player) override;
};

}  // namespace quarry
