#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Lettering.h"

namespace quarry {

/// A text broken into lines and aligned in a box. It does not depend on the size of the screen.
struct TextLayout {
    struct Letter {
        int glyph;
        /// On the baseline, from the bottom left of the box.
        Vec2 pen;
    };

    TextLayout(std::string text, const Lettering& lettering, Vec2 box);

    std::string text;
    Lettering lettering;
    Vec2 box;

    /// After shrinking.
    float fontSize = 0;
    float height = 0;
    /// Without the blanks.
    std::vector<Letter> letters;
};

}  // namespace quarry
