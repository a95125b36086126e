/*
 * Answers what the screen shows and where a press would land, by asking the same layout, pointer
 * and immediate-mode systems that the running program uses. PointOn turns a fraction of an
 * object's extent into a pixel, HitAt finds what lies topmost there, and TapPoint joins the two by
 * trying points until one reaches the object. The label and tap lists walk canvas elements first
 * and immediate-mode items after them.
 */
#include "engine/ui/Inspect.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GuiSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/Text.h"

namespace quarry::Inspect {
namespace {

/// Where a covered object is probed, as fractions of its extent.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

bool IsElement(const Object& object) {
    return bool(object.GetInParents<Canvas>());
}

bool OnScreen(Vec2 pixel) {
    const Vec2 screen = Application::ScreenSize();
    return Rect{0, 0, screen.x, screen.y}.Contains(pixel);
}

// The fraction runs over an element's own rectangle or over a collider's world bounds. It gives
// nothing for a pixel that is clipped away, off the screen or behind the camera.
std::optional<Vec2> PointOn(const Object& object, Vec2 fraction) {
    if (!object.Active()) return std::nullopt;

    if (IsElement(object)) {
        const Placement place = Layout::Of(object);
        const Vec2 pixel = place.toScreen.Point(place.size * fraction);
        return place.Visible() && place.clip.Contains(pixel) ? std::optional(pixel) : std::nullopt;
    }

    const auto collider = object.GetInChildren<Collider>();
    const auto camera = Camera::Main();
    if (!collider || !camera) return std::nullopt;
    const Bounds bounds = collider->WorldBounds();
    // The fraction covers x and y only; depth stays at the middle of the bounds.
    const Vec3 seen = camera->WorldToScreenPoint(bounds.min + bounds.Size() * Vec3(fraction, 0.5f));
    return seen.z > 0 && OnScreen(seen) ? std::optional<Vec2>(seen) : std::nullopt;
}

/// The press lands on the object or a part of it, or on the control that the object is a label of.
bool Reaches(Vec2 pixel, const Object& object) {
    const Handle<Object> hit = HitAt(pixel);
    if (!hit) return false;
    // A hit on a child counts, since the child is part of the object.
    if (hit->transform().IsBelow(object.transform())) return true;

    // The other direction: a press on a button's background also counts for the label inside that
    // button, because the button receives it.
    const auto control = PointerSystem::ReceiverFor<PointerHandler>(hit);
    return control && object.transform().IsBelow(control->transform());
}

bool IsOperable(const Object& element) {
    // A Control decides alone: one that is not interactable is left out even if it also handles
    // presses or drags.
    if (const auto control = element.Get<Control>()) return control->interactable;
    return element.Get<PointerHandler>() || element.Get<DragHandler>();
}

std::optional<Vec2> ButtonPoint(const GuiSystem::Item& item) {
    // The middle can be clipped away, as in a scrolled list, so Covers has to confirm it.
    const Vec2 middle = item.place.OnScreen().Center();
    const bool pressable = item.kind == GuiSystem::Item::Kind::Button && item.place.Covers(middle);
    return pressable ? std::optional(middle) : std::nullopt;
}

}  // namespace

// Does not ask whether something else covers the middle; TapPoint does.
std::optional<Vec2> ScreenPoint(const Object& object) {
    return PointOn(object, {0.5f, 0.5f});
}

Handle<Object> HitAt(Vec2 point) {
    // Immediate-mode items lie over every canvas, so they are asked first. The empty handle
    // therefore means either that such an item takes the press or that nothing is there.
    if (Run::Get<GuiSystem>().TakesPointerAt(point)) return {};
    const Handle<Object> element = PointerSystem::ElementAt(point);
    return element ? element : PointerSystem::ColliderAt(point);
}

std::optional<Vec2> TapPoint(const Object& object) {
    // The first probe is the exact middle, then (0.3, 0.5), (0.7, 0.5) and so on, up to 25 points.
    for (float y : kProbes) {
        for (float x : kProbes) {
            if (const auto pixel = PointOn(object, {x, y}); pixel && Reaches(*pixel, object)) return pixel;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> GuiButtonPoint(std::string_view text) {
    for (const auto& item : Run::Get<GuiSystem>().Items()) {
        // When several buttons share the text, the first pressable one in the list is returned.
        if (const auto pixel = ButtonPoint(item); pixel && item.text == text) return pixel;
    }
    return std::nullopt;
}

std::vector<std::string> VisibleLabels() {
    std::vector<std::string> labels;
    // The drawing purpose includes the tint of controls, so a label that its control fades to
    // nothing is not counted.
    Layout::ForEachElement(Layout::Purpose::Drawing, [&](Object& element, const Placement& place) {
        const auto label = element.Get<Text>();
        if (label && label->Enabled() && label->color.a > 0 && place.Visible()) labels.push_back(label->text);
    });
    for (const auto& item : Run::Get<GuiSystem>().Items()) {
        if (item.place.Visible() && item.style.textColor.a > 0) labels.push_back(item.text);
    }
    // Items without text, such as picture buttons, have added empty strings.
    std::erase(labels, "");
    return labels;
}

bool Shows(std::string_view text) {
    return std::ranges::any_of(VisibleLabels(), [&](const std::string& label) { return Contains(label, text); });
}

std::vector<Vec2> TapPoints() {
    std::vector<Vec2> points;
    const auto keep = [&](std::optional<Vec2> point) {
        if (point) points.push_back(*point);
    };

    // The pointing purpose leaves out the swelling of controls, matching the placement that
    // PointOn gets from Layout::Of.
    Layout::ForEachElement(Layout::Purpose::Pointing, [&](Object& element, const Placement&) {
        if (IsOperable(element)) keep(TapPoint(element));
    });
    for (const auto& item : Run::Get<GuiSystem>().Items()) keep(ButtonPoint(item));
    for (const auto& collider : FindAll<Collider>()) {
        if (collider->Get<ColliderPressHandler>()) keep(TapPoint(collider->object()));
    }
    return points;
}

}  // namespace quarry::Inspect
