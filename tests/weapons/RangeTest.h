#pragma once

#include "core/Locator.h"
#include "enemies/Stats.h"
#include "player/FPSPlayer.h"
#include "player/Ironsights.h"
#include "support/InputTest.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {

/// The player at the origin of a shooting range, facing along z.
class RangeTest : public InputTest {
protected:
    /// Within reach of a blade, and too sturdy to die.
    static constexpr std::string_view kDummy =
        "Dummy: {layer: Characters, tag: Flesh, position: [0, 2, 2.5], BoxCollider: {size: [4, 4, 1]},"
        " Stats: {maxHealth: 100000}}";

    /// `objects` are further lines of the scene. Plays until weapons may be switched and reloaded.
    void OpenRange(std::string_view objects = kDummy, std::string_view sceneName = {}) {
        OpenObjects(fmt::format("Player start: {{base: player/player}}\n"
                                "Ground: {{base: blocks/grass, position: [0, -1, 0], scale: [200, 2, 200]}}\n{}",
                                objects),
                    sceneName);
        Seconds(2.1f);
    }

    static PlayerWeapons& Inventory() { return *Locator::Get<PlayerWeapons>(); }
    static FPSPlayer& Player() { return *Locator::Get<FPSPlayer>(); }
    static bool Reloading() { return Player().IronsightsComponent->reloading; }

    /// Gives the player a weapon, and plays until it is in hand and ready.
    Weapon& Draw(WeaponID id) {
        Weapon& weapon = *Inventory().SpawnWeapon(id);
        Inventory().UpdateTotalWeapons();
        Inventory().SelectWeapon(id);
        FinishSwitch();
        return weapon;
    }
    void FinishSwitch() { Seconds(1); }

    void HoldFor(Key key, float seconds) {
        Hold(key);
        Seconds(seconds);
        Release(key);
        Frames(2);
    }
    /// Long enough for a physics step to see it.
    void Click(Key key) { HoldFor(key, 0.05f); }

    /// The damage that the dummy has taken since the last call.
    float TakeDamage() {
        Stats& dummy = Named<Stats>("Dummy");
        const float taken = dummy.maxHealth - dummy.health;
        dummy.Set();
        return taken;
    }
};

}  // namespace quarry
