#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

class AudioClip;

/// What buttons, toggles and sliders share: they can be locked, and they show, with all below them, that they are
/// locked, pointed at or held.
class Control : public Behaviour, public PointerHandler {
public:
    bool interactable = true;
    /// How much it swells under the mouse and gives way under a press, as a fraction of its size.
    float bounce = 0.04f;
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color lockedTint{0.6f, 0.6f, 0.6f, 0.75f};
    AssetPtr<AudioClip> clickSound;

    Color Tint() const;
    float Swell() const;

    void OnPointerEnter(const PointerEvent&) override { ++pointersOver_; }
    void OnPointerExit(const PointerEvent&) override { pointersOver_ = std::max(pointersOver_ - 1, 0); }
    void OnPointerDown(const PointerEvent&) override { held_ = true; }
    void OnPointerUp(const PointerEvent&) override { held_ = false; }

protected:
    /// Its tree has been built and is in use, though the control itself may be hidden.
    bool InPlay() const { return transform().Root().object().Active(); }
    void PlayClick() const;

private:
    bool Pressed() const { return held_ && pointersOver_ > 0; }

    int pointersOver_ = 0;
    bool held_ = false;
};

class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace quarry
