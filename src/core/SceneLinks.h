#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

// The small components that lead to another scene without the loading popup.

namespace quarry {

/// For a button's `onClick`.
class LoadScene : public Behaviour {
public:
    /// The name of its object when left empty.
    std::string LevelToLoad;

    void OnClick();

private:
    void OnStart() override;
};

/// A press on its collider opens the scene.
class ButtonClick : public Behaviour, public ColliderPressHandler {
public:
    std::string ButtonLocation;

    void OnColliderPressed() override;
};

class SplashScreenTimer : public Behaviour {
public:
    float secondsToWait = 3;
    std::string sceneToChangeTo = "Menu";

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace quarry
