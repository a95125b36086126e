/*
 * Measuring and painting share one cached layout, which is rebuilt when the text, its lettering or
 * the box changes. Colours and edges are handed over at painting and need no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"

namespace quarry {

REFLECT(Text, BASE(Graphic), CONFIGURED(text), WITHIN(fontSize, 0, 512),
        CONFIGURED(bold, align, wrap, shrink, lineSpacing, fitHeight, outline, shadow, edgeColor), OPERATIONS(SetText));
REFLECT_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

float Text::HeightAt(float width) const {
    return LaidOut({width, 0}).height;
}

void Text::Paint(const Painter& painter) const {
    painter.Letters(LaidOut(painter.Place().size), color, {outline, shadow, edgeColor});
}

const TextLayout& Text::LaidOut(Vec2 size) const {
    const Lettering lettering{fontSize, bold, align, wrap, shrink && !fitHeight, lineSpacing};
    // With fitHeight the box holds the text's own height, so the height asked for is not compared.
    const bool current = layout_ && layout_->text == text && layout_->lettering == lettering &&
                         layout_->box.x == size.x && (fitHeight || layout_->box.y == size.y);
    if (!current) {
        // The first layout only yields the height; letters are placed from the bottom of the box,
        // so a second one needs the final size.
        if (fitHeight) size.y = TextLayout(text, lettering, size).height;
        layout_ = std::make_shared<TextLayout>(text, lettering, size);
    }
    return *layout_;
}

}  // namespace quarry
