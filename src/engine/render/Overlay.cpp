#include "engine/render/Overlay.h"

#include <map>

#include "engine/scene/Run.h"

namespace quarry {
namespace {

struct Painters : System {
    std::multimap<int, Overlay::Painter> byOrder;
};

std::array<Vec2, 4> Corners(Rect rect) {
    const Vec2 low = rect.Min(), high = rect.Max();
    return {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
}

}  // namespace

void Overlay::AddPainter(int order, Painter painter) {
    Run::Get<Painters>().byOrder.emplace(order, std::move(painter));
}

Overlay Overlay::Paint() {
    Overlay overlay;
    for (const auto& [order, paint] : Run::Get<Painters>().byOrder) paint(overlay);
    return overlay;
}

void Overlay::Add(Rect area, Color color, AssetPtr<Picture> picture, Rect uv, std::optional<Rect> clip) {
    Add({Corners(area), Corners(uv), color, std::move(picture), clip});
}

}  // namespace quarry
