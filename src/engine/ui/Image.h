#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Graphic.h"

namespace quarry {

class Picture;

/// A picture multiplied by `color`; without a picture, the plain colour. It blocks the pointer even when clear.
class Image : public Graphic {
public:
    /// Which way `fillAmount` uncovers it: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Image() : Graphic(true) {}

    AssetPtr<Picture> sprite;
    /// Units to one pixel of the picture's border, which keeps its size while the middle stretches.
    float pixelSize = 4;
    /// Shrinks the picture to its own proportions, centred.
    bool keepAspect = false;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    /// Sets the sprite. With none it shows nothing at all, rather than its plain colour.
    void Show(AssetPtr<Picture> picture) {
        SetEnabled(picture != nullptr);
        sprite = std::move(picture);
    }

    void Paint(const Painter& painter) const override;
};

}  // namespace quarry
