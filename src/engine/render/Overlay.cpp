/*
 * Keeps the painters with the run they were added to, and has them fill a fresh overlay each time.
 */
#include "engine/render/Overlay.h"

#include <map>

#include "engine/scene/Run.h"

namespace quarry {
namespace {

struct Painters : System {
    // Painters of equal order keep the order in which they were added.
    std::multimap<int, Overlay::Painter> byOrder;
};

}  // namespace

void Overlay::AddPainter(int order, Painter painter) {
    Run::Get<Painters>().byOrder.emplace(order, std::move(painter));
}

Overlay Overlay::Paint() {
    Overlay overlay;
    for (const auto& [order, paint] : Run::Get<Painters>().byOrder) paint(overlay);
    return overlay;
}

}  // namespace quarry
