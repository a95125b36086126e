/*
 * Holds the input state of one run: the devices and, by name, the buttons and axes built on them.
 * OnStage drives it, and the readers return what the last frame, step or virtual write left.
 */
#pragma once

#include <map>
#include <string>

#include "engine/input/Bindings.h"
#include "engine/input/Devices.h"
#include "engine/scene/Run.h"

namespace quarry {

/// The run's devices, and the named buttons and axes that they and the on-screen controls feed.
class InputSystem : public System {
public:
    /// Throws a `ContentError` when input.yaml is broken.
    InputSystem();

    void OnStage(Stage stage) override;

    const Switch& Button(std::string_view name) const;
    float RawAxis(std::string_view name) const;
    float SmoothedAxis(std::string_view name) const;
    void SetVirtualButton(std::string_view name, bool held);
    void SetVirtualAxis(std::string_view name, float value);

    // Public because Input reads keys and pointers from it directly and InputFeed queues events on
    // it.
    Devices devices;

private:
    struct NamedButton {
        std::vector<Key> keys;
        // Kept apart from the keys so that neither source can release what the other holds.
        bool onScreen = false;
        Switch state;
    };
    struct NamedAxis {
        AxisBinding binding;
        float onScreen = 0;
        // The share of the keys alone: pad, mouse and on-screen values are added unsmoothed.
        float easedKeys = 0;
    };

    void BeginFrame();
    void BeginStep();
    void ReleaseAll();
    void Refresh(NamedButton& button) const;
    void Ease(NamedAxis& axis) const;

    bool AnyHeld(const std::vector<Key>& keys) const;
    float KeysOf(const AxisBinding& binding) const;
    float PadOf(const AxisBinding& binding) const;
    float MouseOf(const AxisBinding& binding) const;
    float Merge(const NamedAxis& axis, float keys) const;

    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, NamedButton, std::less<>> buttons_;
    std::map<std::string, NamedAxis, std::less<>> axes_;
    bool focused_ = true;
};

}  // namespace quarry
