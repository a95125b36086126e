#pragma once

#include <string>

#include "engine/base/RunStatic.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// Lives for the whole run, and is registered in the `Locator`: it signs in a player who has agreed to game services,
/// polls the back key, and holds a few settings of the build. A later copy's object is destroyed at once.
class LaunchController : public Behaviour {
public:
    enum class Studio { Amberlynx, Cobaltfern, Dunemoth, Emberquay };

    /// Playable levels.
    int levelCount = 0;
    /// Seconds of the revive popup's countdown.
    int autoWatchTime = 15;
    Studio studio = Studio::Amberlynx;
    bool ZephraPro = true;
    bool desktop = false;
    /// Picks the map's unlock animation.
    int nextUnlockedLevel = 0;

    /// Raised when `GooglePlayLogIn` has signed the player in.
    static inline RunStatic<Event<>> m_action;

    static Handle<LaunchController> Instance() { return instance_; }

    /// The contact address of `studio`.
    std::string Email() const;

    static void GooglePlayLogIn();
    static void GooglePlayLogout();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    static inline Handle<LaunchController> instance_;
};

}  // namespace quarry
