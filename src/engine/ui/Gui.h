#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Lettering.h"

namespace quarry {

class Picture;

/// The look of an immediate-mode label, box or button. It can be a configured field.
struct GuiStyle {
    /// In pixels.
    int fontSize = 14;
    bool bold = false;
    TextAlign align = TextAlign::TopLeft;
    bool wrap = true;
    Color textColor = kWhite;
    /// Stretched behind the text.
    AssetPtr<Picture> background;
};

/// Immediate-mode drawing, for `OnImmediateDraw` only; it lies over every canvas. Rectangles are pixels from the top
/// left of the screen. It runs, and takes clicks, with or without a window.
namespace Gui {

/// Changes how things are drawn until it goes out of scope.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Multiplies everything.
    void SetTint(Color tint);
    /// Multiplies the backgrounds of boxes and buttons.
    void SetBackgroundTint(Color tint);
    /// Greater depths lie further back; the usual one is 0.
    void SetDepth(int depth);
    /// Turns further, clockwise.
    void Rotate(float degrees, Vec2 pivot);
};

void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
void Draw(const Rect& rect, const AssetPtr<Picture>& picture);

/// Without a style, boxes and buttons have a plain dark look of their own.
void Box(const Rect& rect, std::string_view text);
void Box(const Rect& rect, std::string_view text, const GuiStyle& style);

/// True in the frame in which a press that began on it ends on it.
bool Button(const Rect& rect, std::string_view text);
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
bool Button(const Rect& rect, const AssetPtr<Picture>& picture);

/// A row of equal buttons; returns the one that is selected now.
int Toolbar(const Rect& rect, int selected, std::span<const std::string> labels);

/// Shows what `draw` draws, counted from the corner of an area of `contentSize`, through `rect`.
/// The wheel and dragging move it up and down; returns the new scroll position.
Vec2 ScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize, FunctionRef<void()> draw);

}  // namespace Gui

}  // namespace quarry
