#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace quarry {

class Picture;

/// The flat quads that are drawn over all cameras, later ones on top. Screen pixels count from the bottom left.
class Overlay {
public:
    struct Quad {
        /// In order around the quad, either way. Repeat a corner for a triangle.
        std::array<Vec2, 4> corners;
        /// The place in the picture of each corner, from (0, 0) at its bottom left to (1, 1).
        std::array<Vec2, 4> uvs;
        Color color = kWhite;
        /// None gives the plain colour.
        AssetPtr<Picture> picture;
        /// Nothing is drawn outside it.
        std::optional<Rect> clip;
    };

    using Painter = std::function<void(Overlay&)>;

    /// For the rest of the run, has `painter` fill the overlay of each frame that is really drawn, lower orders
    /// first. It is called between frames, and must change nothing that the game can see.
    static void AddPainter(int order, Painter painter);
    /// What the painters make of the run as it stands.
    static Overlay Paint();

    void Add(Quad quad) { quads_.push_back(std::move(quad)); }

    const std::vector<Quad>& Quads() const { return quads_; }

private:
    std::vector<Quad> quads_;
};

}  // namespace quarry
