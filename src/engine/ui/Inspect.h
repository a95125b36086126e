#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

/// The screen as a player would find it. Points are pixels from the bottom left. Asking changes nothing.
namespace quarry::Inspect {

/// The middle of an interface element or of a collider; none when the object is inactive or off the screen.
std::optional<Vec2> ScreenPoint(const Object& object);

/// What a press at `point` would land on: the topmost blocking element, else the object of the collider under it.
Handle<Object> HitAt(Vec2 point);

/// A point at which a press reaches `object`, its middle if possible; none when it is hidden or wholly covered.
std::optional<Vec2> TapPoint(const Object& object);

/// The middle of the immediate-mode button that was last drawn with this text.
std::optional<Vec2> GuiButtonPoint(std::string_view text);

/// The text of every label that shows, immediate-mode ones included.
std::vector<std::string> VisibleLabels();
/// One of them contains `text`.
bool Shows(std::string_view text);

/// One point on each control, immediate-mode button and pressable collider that a press would reach.
std::vector<Vec2> TapPoints();

}  // namespace quarry::Inspect
