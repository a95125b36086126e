/*
 * Draws a picture or plain colour over an element's area, whole or in part. A full image goes out
 * as a frame; a partial one becomes a pie, a shorter frame or a cut quad, depending on the fill
 * and the border.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Painter.h"

namespace quarry {
namespace {

// The smaller ratio wins: a 100 by 50 picture in a 200 by 200 room doubles to 200 by 100 and sits
// at (0, 50).
Rect Fitted(const Picture& picture, Vec2 room) {
    const Vec2 pixels(picture.Width(), picture.Height());
    const Vec2 size = pixels * std::min(room.x / pixels.x, room.y / pixels.y);
    return {(room.x - size.x) / 2, (room.y - size.y) / 2, size.x, size.y};
}

}  // namespace

REFLECT(Image, BASE(Graphic), CONFIGURED(sprite, pixelSize, keepAspect, fill, fillAmount));
REFLECT_ENUM(Image::Fill, Horizontal, Vertical, Radial);

void Image::Paint(const Painter& painter) const {
    const Rect area = keepAspect && sprite ? Fitted(*sprite, painter.Place().size) : painter.Place().Area();
    if (fillAmount >= 1) return painter.Frame(area, color, sprite, pixelSize);
    if (fill == Fill::Radial) return painter.Pie(area, color, sprite, fillAmount);

    const Vec2 share = fill == Fill::Horizontal ? Vec2(fillAmount, 1) : Vec2(1, fillAmount);
    const Rect filled{area.x, area.y, area.width * share.x, area.height * share.y};
    // A bordered picture is squeezed into the filled part with its border intact. Others are cut
    // through the uv rectangle, so the picture stands still while it is uncovered.
    const bool framed = sprite && sprite->border.left + sprite->border.bottom > 0;
    if (framed) return painter.Frame(filled, color, sprite, pixelSize);
    painter.Quad(filled, color, sprite, {0, 0, share.x, share.y});
}

}  // namespace quarry
