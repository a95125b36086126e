/*
 * Builds rectangles that face the camera by giving the unit quad axes already scaled to size, then
 * queues them through Add.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"

namespace quarry {

void DrawList::AddBillboard(std::span<const AssetPtr<Material>> materials, Vec3 center, Vec2 size, float degrees,
                            Color tint) {
    const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
    // Rolls the eye's own axes: at 90 degrees, right becomes the eye's up, and up its negative
    // right.
    const Vec3 right = eye_.Vector({cosine, sine, 0}), up = eye_.Vector({-sine, cosine, 0});
    Add({&Mesh::Quad(), OrFlat(materials), {right * size.x, up * size.y, eye_.z, center}, tint});
}

void DrawList::AddStreak(std::span<const AssetPtr<Material>> materials, Vec3 from, Vec3 to, float width, Color tint) {
    const Vec3 middle = (from + to) / 2.f, along = to - from;
    // Square to both the streak and the line of sight to its middle, which turns the flat side to
    // the eye.
    const Vec3 across = Normalize(Cross(along, middle - eye_.origin));
    Add({&Mesh::Quad(), OrFlat(materials), {across * width, along, Normalize(Cross(across, along)), middle}, tint});
}

void DrawList::KeepTogether(std::size_t count, Vec3 point) {
    // Call it right after the adds it groups; `count` must not exceed the entries held.
    for (Entry& entry : std::span(entries_).last(count)) entry.sortPoint = point;
}

std::span<const AssetPtr<Material>> DrawList::OrFlat(std::span<const AssetPtr<Material>> materials) {
    // Static, because the returned span points at it after the call ends.
    static const AssetPtr<Material> flat = [] {
        auto material = std::make_shared<Material>();
        material->blend = Blend::Transparent;
        material->unlit = true;
        return material;
    }();
    return materials.empty() || !materials.front() ? std::span(&flat, 1) : materials;
}

}  // namespace quarry
