#pragma once

#include "engine/scene/Component.h"

namespace quarry {

/// Marks the look area: while one is running the mouse may be captured, as `Input::MouseCaptured` describes.
class MouseCapture : public Component {};

}  // namespace quarry
