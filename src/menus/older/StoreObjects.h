#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Gui.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

class AudioClip;

/// The older screens lie behind all other immediate-mode drawing.
inline constexpr int kOlderScreenDepth = 2;

/// The stored flag; `otherwise` when it is neither 0 nor 1.
bool StoredZephraPro(bool otherwise);

/// A gun of the older store, with its price above it. A press on its collider buys it for gold, and stores that
/// under the object's name. It needs an `AudioSource`.
class BuyGun : public Behaviour, public ColliderPressHandler {
public:
    int gunCost = 0;
    /// The label and its shadow.
    GuiStyle GunNameStyle, GunBGStyle;
    /// From the gun to its label, in the world. `offsetx` and `offsety` replace the x and y of `offset`.
    float offsetx = 0, offsety = 0;
    Vec3 offset{0};
    AssetPtr<AudioClip> GunClicked, CashRegister, FailSound;

    bool isPurchased = false;
    /// "Owned", or the price.
    std::string gunInfo;

    void OnColliderPressed() override;

private:
    void OnStart() override;
    void OnImmediateDraw() override;
};

/// A marker of the older level select, whose name ends in its level's digit. A press on its collider opens the level
/// unless it is locked.
class LevelButton : public Behaviour, public ColliderPressHandler {
public:
    /// The object's name when left empty.
    std::string LevelToLoad;
    /// Loads behind the loading popup, unless the save says otherwise.
    bool ZephraPro = false;

    void OnColliderPressed() override;

private:
    void OnStart() override;
    bool Unlocked() const;
};

}  // namespace quarry
