/*
 * Reads anchors and margins from content and converts between an element's pivot and screen
 * pixels. The rectangle itself is not worked out here: Layout supplies it as a Placement, whose
 * map and size the position methods use.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Layout.h"

namespace quarry {
namespace {

struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

// With both corners equal the anchor stretches along neither axis, so the element keeps its own
// size.
constexpr Anchor Point(float x, float y) {
    return {{x, y}, {x, y}};
}

constexpr NamedAnchor kAnchors[] = {
    {"TopLeft", Point(0, 1)},        {"Top", Point(0.5f, 1)},
    {"TopRight", Point(1, 1)},       {"Left", Point(0, 0.5f)},
    {"Center", Point(0.5f, 0.5f)},   {"Right", Point(1, 0.5f)},
    {"BottomLeft", Point(0, 0)},     {"Bottom", Point(0.5f, 0)},
    {"BottomRight", Point(1, 0)},    {"TopEdge", {{0, 1}, {1, 1}}},
    {"Row", {{0, 0.5f}, {1, 0.5f}}}, {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},  {"Column", {{0.5f, 0}, {0.5f, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}}, {"Fill", {{0, 0}, {1, 1}}},
};

bool HasFourItems(const Node& node) {
    return node.IsList() && node.Items().size() == 4;
}

}  // namespace

REFLECT(RectTransform, CONFIGURED(anchor, margin, at, size, pivot), STATE(ScreenPosition));

Anchor Anchor::FromNode(const Node& node) {
    if (HasFourItems(node)) {
        const auto& n = node.Items();
        return {{n[0].Real(), n[1].Real()}, {n[2].Real(), n[3].Real()}};
    }
    if (node.IsList()) return {node.AsVec2(), node.AsVec2()};

    for (const auto& [name, anchor] : kAnchors) {
        if (name == node.Text()) return anchor;
    }
    node.Fail("unknown anchor '" + node.Text() + "'");
}

Margin Margin::FromNode(const Node& node) {
    if (HasFourItems(node)) {
        const auto& n = node.Items();
        return {n[0].Real(), n[1].Real(), n[2].Real(), n[3].Real()};
    }
    // The pair is sideways, then upright: `[10, 4]` gives left 10, top 4, right 10 and bottom 4.
    const Vec2 both = node.AsVec2();
    return {both.x, both.y, both.x, both.y};
}

Placement RectTransform::Place() const {
    return Layout::Of(object());
}

Vec2 RectTransform::ScreenPosition() const {
    const Placement place = Place();
    return place.toScreen.Point(pivot * place.size);
}

void RectTransform::SetScreenPosition(Vec2 pixel) {
    const auto parent = transform().Parent();
    if (!parent) return;

    const Placement around = Layout::Of(parent->object());
    // Both points are taken into the parent's units, since the local position counts in those.
    // Under a parent drawn at twice its size, a target 20 pixels further right shifts the element
    // by 10. Depth stays as it is.
    const Vec2 shift = around.ToLocal(pixel) - around.ToLocal(ScreenPosition());
    transform().SetLocalPosition(transform().LocalPosition() + Vec3(shift, 0));
}

}  // namespace quarry
