/*
 * Late in each frame it places itself at the target's position plus the offset; without a target
 * it stays put.
 */
#include "brawler/Tether.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Tether, CONFIGURED(target, offset));

void Tether::OnLateFrame() {
    if (target) transform().SetPosition(target->Position() + offset);
}

}  // namespace quarry
