/*
 * Paints each visible interface element's enabled graphics into the overlay, in the order in which
 * the layout walks the elements. Enabling a canvas fetches the system whose constructor registers
 * that painter, along with the pointer system.
 */
#include "engine/ui/Canvas.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Application.h"
#include "engine/scene/Run.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerSystem.h"

namespace quarry {
namespace {

void PaintCanvases(Overlay& overlay) {
    Layout::ForEachElement(Layout::Purpose::Drawing, [&](Object& element, const Placement& place) {
        if (!place.Visible()) return;
        for (const auto& graphic : element.GetAll<Graphic>()) {
            if (graphic->Enabled()) graphic->Paint(Painter(overlay, place));
        }
    });
}

struct CanvasPainting : System {
    CanvasPainting() { Overlay::AddPainter(Painter::kCanvasOrder, PaintCanvases); }
};

}  // namespace

REFLECT(Canvas, CONFIGURED(sortOrder));
REFLECT(CanvasGroup, CONFIGURED(alpha, blocksPointer));
REFLECT(Clip);
REFLECT(Stack, CONFIGURED(direction, spacing, align, fitChildren));
REFLECT_ENUM(Stack::Direction, Row, Column);
REFLECT_ENUM(Stack::Align, Start, Center, End);
REFLECT(Graphic, CONFIGURED(color, blocksPointer));

// The tighter axis decides: a 1920x720 screen gives min(1.5, 1) = 1, so the canvas is 1920 units
// wide rather than cut off in height. The lower bound keeps the scale above zero for a window
// without area.
float Canvas::Scale() {
    const Vec2 fit = Application::ScreenSize() / kReferenceSize;
    return std::max(std::min(fit.x, fit.y), 1e-3f);
}

void Canvas::OnEnable() {
    Run::Get<CanvasPainting>();
    Run::Get<PointerSystem>();
}

}  // namespace quarry
