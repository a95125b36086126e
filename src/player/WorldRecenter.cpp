/*
 * Detaches the parts of the player's template at start, and later moves the scene's roots whenever
 * the player strays too far sideways. Canvases and the unshifted layer stay put.
 */
#include "player/WorldRecenter.h"

#include "core/Layers.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace quarry {

REFLECT(WorldRecenter, CONFIGURED(threshold, removePrefabRoot), STATE(worldRecenterTime));

void WorldRecenter::OnStart() {
    const Handle<Transform> root = transform().Parent();
    if (!removePrefabRoot || !root) return;
    // The parts leave first, or they would be destroyed with the root.
    for (const auto& part : root->Children()) part->SetParent(nullptr);
    Destroy(root->object());
}

void WorldRecenter::OnLateFrame() {
    // Height is left out: a player at (500, 3, 600) is 781 away, and the shift brings it to (0, 3,
    // 0).
    const Vec3 offset = Flat(transform().Position());
    if (Length(offset) <= threshold || Time::Scale() <= 0) return;

    worldRecenterTime = Time::Now();
    for (const Handle<Object>& root : Scenes::Roots()) {
        if (root->Layer() == Layer::Unshifted || root->Get<Canvas>()) continue;
        root->transform().Translate(-offset, Space::World);
    }
}

}  // namespace quarry
