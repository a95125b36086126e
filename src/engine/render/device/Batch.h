#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"

namespace quarry {

struct Vertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied by its alpha.
    Color32 color;
    /// The normal, then whether light falls on it, all scaled to 127.
    std::array<std::int8_t, 4> normal{};
};

inline Color32 Premultiplied(Color color) {
    return ToColor32((color * Clamp01(color.a)).WithAlpha(color.a));
}

/// All that triangles must share to be drawn by one call.
struct Look {
    const Picture* picture = nullptr;
    Blend blend = Blend::Opaque;
    bool depthWrite = true;

    bool operator==(const Look&) const = default;
};

/// The triangles of one draw call, already in the world's space (or the screen's).
struct Batch {
    Look look;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indexes;
    /// Kept by whoever fills a batch that will be culled.
    Bounds bounds;

    /// A convex polygon, its corners in order.
    void AddPolygon(std::span<const Vertex> corners) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            indexes.insert(indexes.end(), {first, first + i - 1, first + i});
        }
    }
};

}  // namespace quarry
