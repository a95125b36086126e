#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace quarry {

/// Draws what lies along its object's z axis. Screen points are pixels from the bottom left, viewport points run
/// from (0, 0) to (1, 1) over the camera's part of the screen, and the z of either is the distance ahead of it.
class Camera : public Component {
public:
    /// What lies behind its picture. `Depth` keeps what earlier cameras drew, but is never hidden by it.
    enum class Clear { Sky, Color, Depth };

    /// Cameras draw in rising order of depth.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    Clear clear = Clear::Sky;
    /// Also stands in for the sky of a scene that has no `Environment`.
    Color backgroundColor = kBlack;

    /// Degrees from the bottom edge to the top.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view, in units.
    float orthographicSize = 5;
    /// On a screen narrower than this width over height, the view grows taller so that it keeps the width that it
    /// has at this shape, as canvases do (16:9 is 1.78); 0 keeps the height at every shape.
    float narrowestAspect = 0;
    float nearClip = 0.1f;
    float farClip = 500;
    /// Its part of the screen, in fractions.
    Rect viewport{0, 0, 1, 1};

    /// The topmost running camera tagged "MainCamera", or else the one of least depth; empty when none runs.
    static Handle<Camera> Main();
    /// The running cameras in the order in which they draw.
    static std::vector<Handle<Camera>> All();

    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// Half the width and height of what it sees at a distance ahead.
    Vec2 HalfExtent(float distance) const;
    /// Its place and axes in the world, without scale.
    Affine Eye() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// From the near plane, with a direction of length 1.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
};

}  // namespace quarry
