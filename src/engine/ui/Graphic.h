#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quarry {

class Painter;

/// Something that an interface element shows, while the component is enabled.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Takes the pointer, for the nearest handler at or above it, and so keeps it from what lies beneath.
    bool blocksPointer;

    virtual void Paint(const Painter& painter) const = 0;

protected:
    explicit Graphic(bool blocks) : blocksPointer(blocks) {}
};

}  // namespace quarry
