/*
 * Picks and orders the running cameras and converts points between world, viewport and screen.
 * HalfExtent gives the size of the view at a distance, and the conversions in both directions go
 * through it, so they agree. Screen size and pose are read anew on each call.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/scene/RunningComponents.h"

namespace quarry {

REFLECT_ENUM(Camera::Clear, Sky, Color, Depth);
REFLECT(Camera, CONFIGURED(depth, cullingMask, clear, backgroundColor, fieldOfView, orthographic, orthographicSize,
                           narrowestAspect, nearClip, farClip, viewport));

Handle<Camera> Camera::Main() {
    const std::vector<Handle<Camera>> cameras = All();
    // The list rises in depth, so walking it backwards meets the topmost tagged camera first.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->object().Tag() == "MainCamera") return *camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Camera*> cameras = RunningComponents<Camera>();
    // The serial breaks ties, so cameras of equal depth keep a fixed order.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->Serial()); });
    return {cameras.begin(), cameras.end()};
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Application::ScreenSize();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vec2 Camera::HalfExtent(float distance) const {
    const float aspect = Aspect();
    float height = orthographic ? orthographicSize : distance * std::tan(Radians(Clamp(fieldOfView, 1, 179)) / 2);
    // Growing the height by this ratio keeps the width: with orthographicSize 5, narrowestAspect 2
    // and an aspect of 1, half the height becomes 10, and half the width stays 5 * 2 = 10.
    if (aspect < narrowestAspect) height *= narrowestAspect / aspect;
    return {height * aspect, height};
}

Affine Camera::Eye() const {
    const Transform& pose = transform();
    return {pose.Right(), pose.Up(), pose.Forward(), pose.Position()};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = transform().InverseTransformDirection(world - transform().Position());
    const Vec2 half = HalfExtent(seen.z);
    // In perspective the view has no size at distance 0, and the division below would fail.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, seen.z};
    return {Vec2(seen) / half / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Undoes WorldToViewportPoint: 0.75 becomes 0.5, halfway from the centre to the edge.
    return Eye().Point({(Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z});
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Sideways offset per unit ahead; orthographic rays run parallel to the view axis, so theirs
    // is zero.
    const Vec2 slope = orthographic ? Vec2(0) : (point * 2.f - 1.f) * HalfExtent(1);
    return {ViewportToWorldPoint({point, nearClip}), Normalize(Eye().Vector({slope, 1}))};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Rect pixels = PixelRect();
    // An empty rectangle cannot be divided by, so the ray goes through the centre.
    return ViewportPointToRay(pixels.width > 0 && pixels.height > 0 ? (point - pixels.Min()) / pixels.Size()
                                                                    : Vec2(0.5f));
}

}  // namespace quarry
