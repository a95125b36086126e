#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "menus/maps/MapLevels.h"

namespace quarry {

/// One level's place on a map. A press on its collider opens the mission panel, even when the level is locked.
class LevelSelected : public Behaviour, public ColliderPressHandler {
public:
    /// Within its map.
    int level = 1;
    bool isLocked = true;
    bool isSecondScreen = false;
    bool isThirdScreen = false;

    void SetLevelSelected() { SetLevelSelected(level); }
    void SetLevelSelected(int levelToZoom);
    void UnlockLevel() { isLocked = false; }
    /// True while it is locked.
    bool GetState() const { return isLocked; }

    void OnColliderPressed() override;
};

/// Opens the mission panel on the next level when the player arrives from the result screen.
class LevelSelectionManager : public Behaviour {
public:
    std::array<Handle<LevelSelected>, kLevelsPerMap> levelSelectedList;

private:
    void OnStart() override;

    Routine ZoomInToLevel(int levelToZoom);
};

/// Takes the padlocks off the open levels, at the start and whenever the stored progress says that it has changed.
class LevelLockControl : public Behaviour {
public:
    /// From level 1 of the game on; those of another map's levels are left empty.
    std::vector<Handle<Object>> locks;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Keeps an element of a canvas over a point of the world. Its rectangle must be anchored at the bottom left.
class MapPin : public Behaviour {
public:
    Handle<Transform> target;

private:
    void OnLateFrame() override;
};

}  // namespace quarry
