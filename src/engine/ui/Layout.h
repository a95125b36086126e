#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Placement.h"

/// Works out where the elements of the canvases are. Nothing is stored, so nothing can be out of date.
namespace quarry::Layout {

/// A control swells and shrinks only to the eye: the pointer would slip off one that shrank under it.
enum class Purpose { Drawing, Pointing };

using Visitor = FunctionRef<void(Object&, const Placement&)>;

/// Visits the active elements of all running canvases, from the back to the front.
void ForEachElement(Purpose purpose, Visitor visit);

/// The place of one element, active or not.
Placement Of(const Object& element);

}  // namespace quarry::Layout
