#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"

namespace quarry {

class Mesh;

/// What the renderers want one camera to draw. It borrows the meshes, materials and pictures until the frame is
/// drawn. Adding is cheap: the device sorts and merges the entries into few draw calls.
class DrawList {
public:
    struct Entry {
        const Mesh* mesh = nullptr;
        /// With none, the mesh is plain, lit and opaque.
        std::span<const AssetPtr<Material>> materials;
        Affine toWorld;
        /// Multiplies the materials' colours.
        Color tint = kWhite;
        /// Replaces the materials' pictures.
        const Picture* picture = nullptr;
        /// Expected to be the same in the next frame, and so worth keeping on the device.
        bool still = false;
        /// Stands in for its centre when the entries are sorted by distance.
        std::optional<Vec3> sortPoint;
    };

    /// Where the camera is and how it is turned, without scale.
    explicit DrawList(const Affine& eye) : eye_(eye) {}
    const Affine& Eye() const { return eye_; }

    void Add(const Entry& entry) { entries_.push_back(entry); }

    /// A rectangle that faces the camera, rolled by `degrees`. No materials mean unlit and transparent.
    void AddBillboard(std::span<const AssetPtr<Material>> materials, Vec3 center, Vec2 size, float degrees, Color tint);
    /// A band from one point to another that turns its flat side to the camera: a tracer, a spark or a raindrop.
    void AddStreak(std::span<const AssetPtr<Material>> materials, Vec3 from, Vec3 to, float width, Color tint);

    /// Sorts the last `count` entries as one thing at `point`, so that nothing comes between them to split their batch.
    void KeepTogether(std::size_t count, Vec3 point);

    /// `materials`, or one that is unlit and transparent when there are none.
    static std::span<const AssetPtr<Material>> OrFlat(std::span<const AssetPtr<Material>> materials);

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    Affine eye_;
    std::vector<Entry> entries_;
};

}  // namespace quarry
