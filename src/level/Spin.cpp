/*
 * Scales each turn by the frame's length, so frame rate leaves the speed unchanged.
 */
#include "level/Spin.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Spin, CONFIGURED(speed));

void Spin::OnFrame() {
    transform().Rotate({0, speed * Time::Delta(), 0}, Space::World);
}

}  // namespace quarry
