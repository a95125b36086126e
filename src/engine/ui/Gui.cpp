/*
 * An immediate interface: each call adds items to the `GuiSystem` for drawing, and buttons and
 * scroll views read the pointers on the spot and answer in the same call. Tints, depth, transform
 * and clip come from the system's current settings, which a `Scope` pushes and pops. Nothing about
 * a widget is kept here, so callers hold on to the selection or scroll position returned and pass
 * it in again.
 */
#include "engine/ui/Gui.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/GuiSystem.h"
#include "engine/ui/PointerSystem.h"

namespace quarry {

REFLECT(GuiStyle, WITHIN(fontSize, 0, 512), CONFIGURED(bold, align, wrap, textColor, background));

namespace Gui {
namespace {

using Item = GuiSystem::Item;

constexpr Color kBoxFill{0.07f, 0.09f, 0.16f, 0.8f};
constexpr Color kButtonFill{0.2f, 0.27f, 0.43f, 0.95f};
constexpr Color kSelectedFill{0.78f, 0.52f, 0.1f, 1};
constexpr Color kHeldTint{0.75f, 0.75f, 0.75f, 1};
constexpr float kPixelsPerNotch = 60;
constexpr float kScrollBarWidth = 8;

GuiSystem& State() {
    return Run::Get<GuiSystem>();
}

GuiStyle Aligned(TextAlign align) {
    GuiStyle style;
    style.align = align;
    return style;
}

Item& Add(const Rect& rect, Color fill, std::string_view text = {}, const GuiStyle& style = {}) {
    Item& item = State().Add(rect);
    item.fill = fill;
    item.text = text;
    item.style = style;
    return item;
}

Color OwnFill(const GuiStyle& style) {
    return style.background ? kWhite : kClear;
}

Color Tinted(Color fill) {
    return fill * State().Current().backgroundTint;
}

// Counts a click when a press that belongs to this place is released over it. While held there it
// only darkens the item, and moving off suspends that without ending the press.
bool Clicked(Item& button) {
    button.kind = Item::Kind::Button;
    for (const Pointer& pointer : Input::Pointers()) {
        GuiSystem::Press* press = State().PressOn(button.place, pointer.id);
        if (!press || press->spent || !button.place.Covers(pointer.position)) continue;

        button.place.tint = button.place.tint * kHeldTint;
        // Spends the press along with reporting it, so that a later check of the same press finds
        // nothing to click.
        if (pointer.phase == Pointer::Phase::Released) return press->spent = true;
    }
    return false;
}

/// A pixel smaller all round, so that neighbours stand apart.
bool PlainButton(const Rect& rect, std::string_view text, Color fill) {
    Add({rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2}, Tinted(fill));
    // The clear item on top takes the whole rectangle, so the thin gap around the fill still
    // reacts to the pointer.
    return Clicked(Add(rect, kClear, text, Aligned(TextAlign::Center)));
}

/// How far the wheel and the pointers move a view down its content in this frame.
float Scrolled(const Placement& view) {
    float distance = 0;
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.id == Pointer::kMouse && view.Covers(pointer.position))
            distance -= Input::Wheel() * kPixelsPerNotch;

        GuiSystem::Press* press = State().PressOn(view, pointer.id);
        if (!press) continue;
        // Once the pointer has strayed past the threshold the press stays spent, even if it
        // returns to its start. From then on it scrolls, and `Clicked` passes over it; until then
        // its movement is ignored.
        press->spent |= Distance(press->start, pointer.position) > PointerSystem::DragThreshold();
        if (press->spent) distance += pointer.delta.y;
    }
    return distance;
}

}  // namespace

Scope::Scope() {
    State().Push();
}

Scope::~Scope() {
    State().Pop();
}

void Scope::SetTint(Color tint) {
    State().Current().tint = tint;
}

void Scope::SetBackgroundTint(Color tint) {
    State().Current().backgroundTint = tint;
}

void Scope::SetDepth(int depth) {
    State().Current().depth = depth;
}

void Scope::Rotate(float degrees, Vec2 pivot) {
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    Affine2 turn{{cos, sin}, {-sin, cos}};
    // Moves the turned plane so that the pivot stays where it was. Turning (10, 4) by 180 degrees
    // gives (-10, -4), so the origin becomes (20, 8) and the pivot lands on (10, 4) again.
    turn.origin = pivot - turn.Vector(pivot);
    State().Current().toScreen = State().Current().toScreen * turn;
}

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Box(rect, text, style);
}

void Draw(const Rect& rect, const AssetPtr<Picture>& picture) {
    if (picture) Add(rect, kWhite).style.background = picture;
}

void Box(const Rect& rect, std::string_view text) {
    Add(rect, Tinted(kBoxFill), text, Aligned(TextAlign::Top));
}

void Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Add(rect, Tinted(OwnFill(style)), text, style);
}

bool Button(const Rect& rect, std::string_view text) {
    return PlainButton(rect, text, kButtonFill);
}

bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    return Clicked(Add(rect, Tinted(OwnFill(style)), text, style));
}

bool Button(const Rect& rect, const AssetPtr<Picture>& picture) {
    // Without a picture it falls back to the plain button colour, whereas `Draw` adds nothing.
    Item& button = Add(rect, picture ? kWhite : Tinted(kButtonFill));
    button.style.background = picture;
    return Clicked(button);
}

// Splits the width evenly: three labels in 300 units start at 0, 100 and 200. The highlight
// follows the `selected` passed in, so a new choice shows once the caller hands it back. Without
// labels the loop never runs, and `selected` is returned.
int Toolbar(const Rect& rect, int selected, std::span<const std::string> labels) {
    const int count = static_cast<int>(labels.size());
    int chosen = selected;
    for (int i = 0; i < count; ++i) {
        const Rect part{rect.x + rect.width * i / count, rect.y, rect.width / count, rect.height};
        if (PlainButton(part, labels[i], i == selected ? kSelectedFill : kButtonFill)) chosen = i;
    }
    return chosen;
}

Vec2 ScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize, FunctionRef<void()> draw) {
    Item& item = Add(rect, kClear);
    item.kind = Item::Kind::ScrollView;
    const Placement view = item.place;

    const float hidden = std::max(contentSize.y - rect.height, 0.f);
    // Clamped on every call, so a position left over from longer content is pulled back into
    // range. Only y is scrolled and limited here; x is returned as it came.
    scroll.y = Clamp(scroll.y + Scrolled(view), 0, hidden);
    if (hidden > 0) {
        // The bar shows the view's share of the content. A view of 200 over content of 800 hides
        // 600 and shrinks by 0.25: the thumb is 50 long, and at the full scroll of 600 it starts
        // at 150, ending flush with the view.
        const float shrunk = rect.height / contentSize.y;
        const float left = rect.Max().x - kScrollBarWidth;
        Add({left, rect.y, kScrollBarWidth, rect.height}, kBoxFill);
        Add({left, rect.y + scroll.y * shrunk, kScrollBarWidth, rect.height * shrunk}, kSelectedFill);
    }

    // Opened after the scroll bar is added, which therefore neither scrolls nor gets clipped with
    // the content. The settings are restored on return.
    const Scope inside;
    GuiSystem::Settings& now = State().Current();
    // Overlapping with the clip already in force keeps a nested view inside its outer one.
    now.clip = Overlap(now.clip, view.OnScreen());
    // `draw` places its items from the content's own corner: with the view at (10, 20) and a
    // scroll of (0, 30), the content's (0, 0) falls on (10, -10) of the enclosing coordinates.
    now.toScreen.origin = now.toScreen.Point(rect.Min() - scroll);
    draw();
    return scroll;
}

}  // namespace Gui
}  // namespace quarry
