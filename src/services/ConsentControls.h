#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace quarry {

class Image;
class Text;

/// Makes the button beside it, on the result screen, agree to game services.
class GPSLeaderboardButton : public Behaviour {
private:
    void OnStart() override;
};

/// The same for a button that pulses, on game time.
class GPSPermissionGranted : public Behaviour {
public:
    /// Its smallest and largest scale.
    std::array<float, 2> PulsarValues{0.2044977f, 0.22f};

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Moves a consent prompt up to its grandparent, out of the panel that it was written in.
class GPSPatchController : public Behaviour {
private:
    void OnStart() override;
};

/// The button that signs in to game services, or out of them.
class GoogleSignIn : public Behaviour {
public:
    Handle<Text> m_text;
    Handle<Image> m_image;
    Color loggedIn;
    Color loggedOut;

    void SignIn();
    /// Shows whether the player is signed in.
    void start();

private:
    void OnEnable() override { start(); }
    void OnFrame() override;
};

}  // namespace quarry
