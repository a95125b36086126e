#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Lettering.h"

namespace quarry {

struct TextLayout;

/// A label in UTF-8. By default it is bold and centred, wraps, shrinks to fit, and lets the pointer through.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    std::string text;
    int fontSize = 28;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool shrink = true;
    float lineSpacing = 1;
    /// The element is as high as its lines, for a long text in a `ScrollList` or a `Stack`.
    bool fitHeight = false;

    float outline = 0;
    float shadow = 0;
    Color edgeColor = kBlack;

    void SetText(std::string value) { text = std::move(value); }
    float HeightAt(float width) const;

    void Paint(const Painter& painter) const override;

private:
    const TextLayout& LaidOut(Vec2 size) const;

    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace quarry
