/*
 * Collects the items of an immediate-mode pass and draws them when the overlay asks. The begin
 * stage empties the list and resets the settings, Add places each item under the settings on top
 * of the stack, and the end stage sorts by depth. The list then serves painting and pointer tests
 * until the next pass begins.
 */
#include "engine/ui/GuiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Application.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"

namespace quarry {

GuiSystem::GuiSystem() {
    Overlay::AddPainter(Painter::kImmediateOrder, [this](Overlay& overlay) { Paint(overlay); });
    // Current() reads the back of the settings stack, so a base entry must exist before the first
    // stage arrives.
    Begin();
}

void GuiSystem::OnStage(Stage stage) {
    if (stage == Stage::BeginImmediate) Begin();
    // Greater depths come first and are painted over; a stable sort keeps call order among equals.
    if (stage == Stage::EndImmediate) std::ranges::stable_sort(items_, std::greater(), &Item::depth);
}

void GuiSystem::Begin() {
    const Vec2 screen = Application::ScreenSize();
    items_.clear();
    // The base transform flips y: on a screen 600 high, a caller's y of 10 becomes 590.
    settings_.assign(1, {kWhite, kWhite, 0, {{1, 0}, {0, -1}, {0, screen.y}}, {0, 0, screen.x, screen.y}});

    std::map<int, Press> lasting;
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.phase == Pointer::Phase::Pressed) {
            lasting[pointer.id] = {pointer.position};
        } else if (pointer.phase == Pointer::Phase::Held || pointer.phase == Pointer::Phase::Released) {
            // A released press is kept for this pass so that a button can still see where it
            // began. Extracting an unknown id gives an empty node, which inserts nothing.
            lasting.insert(presses_.extract(pointer.id));
        }
    }
    presses_ = std::move(lasting);
}

GuiSystem::Item& GuiSystem::Add(const Rect& rect) {
    const Settings& now = Current();
    // Flips y back within the item, so that its own units start at its bottom left like those of
    // canvas elements.
    const Affine2 upright{{1, 0}, {0, -1}, {rect.x, rect.y + rect.height}};

    Item& item = items_.emplace_back();
    item.place = {rect.Size(), now.toScreen * upright, now.clip, now.tint};
    item.depth = now.depth;
    return item;
}

bool GuiSystem::TakesPointerAt(Vec2 pixel) const {
    return std::ranges::any_of(
        items_, [&](const Item& item) { return item.kind != Item::Kind::Inert && item.place.Covers(pixel); });
}

GuiSystem::Press* GuiSystem::PressOn(const Placement& place, int pointer) {
    const auto press = presses_.find(pointer);
    return press != presses_.end() && place.Covers(press->second.start) ? &press->second : nullptr;
}

void GuiSystem::Paint(Overlay& overlay) const {
    for (const Item& item : items_) {
        const Painter painter(overlay, item.place);
        const GuiStyle& style = item.style;
        if (item.place.Visible()) painter.Frame(item.place.Area(), item.fill, style.background, 1);
        if (item.text.empty()) continue;

        const bool shrink = item.kind == Item::Kind::Button;
        const Lettering lettering{style.fontSize, style.bold, style.align, style.wrap, shrink};
        painter.Letters(TextLayout(item.text, lettering, item.place.size), style.textColor);
    }
}

}  // namespace quarry
