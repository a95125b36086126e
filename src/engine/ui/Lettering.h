#pragma once

#include "engine/math/Color.h"

namespace quarry {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How letters are set. Lengths are in the units of the rectangle that they are set in.
struct Lettering {
    int fontSize = 28;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = true;
    /// Makes the letters smaller until they fit the rectangle.
    bool shrink = true;
    float lineSpacing = 1;

    bool operator==(const Lettering&) const = default;
};

/// What lies behind letters to set them off.
struct TextEdge {
    float outline = 0;
    /// How far the shadow drops.
    float shadow = 0;
    Color color = kBlack;
};

}  // namespace quarry
