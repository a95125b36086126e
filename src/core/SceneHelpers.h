#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

// Tiny components that content puts on an object for one effect.

namespace quarry {

class Picture;

/// Pulses an interface element between `midScale / ratio` and `midScale * ratio`.
class SineScaler : public Behaviour {
public:
    /// Radians a second.
    float rate = 1;
    float midScale = 1;
    float ratio = 1;
    Vec2 scale{1, 1};

    /// Another pulse, for a caller that has disabled this one: evenly between 0 and `ratio`.
    void PingPong();

private:
    void OnFrame() override;
};

class RotateLevels : public Behaviour {
public:
    /// Degrees a second.
    Vec3 rotationSpeed = kZero;
    Space space = Space::Self;

private:
    void OnFrame() override { transform().Rotate(rotationSpeed * Time::Delta(), space); }
};

/// Lets an animation event make any calls.
class DelegateDispatcher : public Component {
public:
    Event<> eventToDispatch;

    void dispatchEvent() { eventToDispatch.Raise(); }
};

/// Plays its object's sound source each time it is enabled.
class PlayAudio : public Component {
    void OnEnable() override;
};

/// Keeps what only the iOS build shows out of this one.
class iOSGameObjectEnabler : public Component {
    void OnEnable() override { object().SetActive(false); }
};

class TestButtonScript : public Component {
public:
    void TestButton() { Log::Info("BUTTON WORKS"); }
};

/// Keeps pictures loaded for the whole run.
class TextureManager : public Component {
public:
    std::vector<AssetPtr<Picture>> m_DeathScriptTextureButtons;
    std::vector<AssetPtr<Picture>> m_LevelWonTextureButtons;

    static Handle<TextureManager> Instance() { return instance_; }

private:
    void OnCreate() override;

    static inline Handle<TextureManager> instance_;
};

}  // namespace quarry
