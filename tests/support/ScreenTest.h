#pragma once

#include "support/SceneTest.h"

namespace quarry {

/// A scene test that works the screen with real pointers. Points are pixels from the bottom left.
class ScreenTest : public SceneTest {
protected:
    /// With a finger, or with the mouse. Both throw when the object is hidden or covered.
    void Tap(std::string_view name) { TapAt(PointOf(name)); }
    void Click(std::string_view name);

    void TapAt(Vec2 point);
    void DragFrom(Vec2 point, Vec2 by, int frames = 4);

    /// Some visible label contains the text.
    bool Shown(std::string_view text);

private:
    Vec2 PointOf(std::string_view name);
};

}  // namespace quarry
