/*
 * Keeps a pool of cubes and launches a fixed number of them for each burst. Children of the pool
 * transform are adopted at creation, and later ones are spawned when no idle cube is left. An
 * inactive object marks a cube as free, so there is no separate list of free cubes to keep in
 * step.
 */
#include "level/CubePickupManager.h"

#include "core/Locator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "level/CubePickup.h"

namespace quarry {

REFLECT(CubePickupManager, CONFIGURED(poolTransform, CubePrefab, pickupSound, explosionSound), STATE(pool),
        OPERATIONS(SpawnBlocks, PlaySound));

namespace {

/// A skin is read as 8 by 4 blocks of 8 by 8 cells, and only some blocks of three rows hold a body's colours.
Color PickColor(const AssetPtr<Material>& skin) {
    struct BlockRow {
        int row, firstColumn, endColumn;
    };
    // The end column is one past the last: the second entry covers columns 0, 1 and 2 of row 1.
    constexpr std::array kPainted{BlockRow{0, 1, 2}, BlockRow{1, 0, 3}, BlockRow{3, 0, 5}};
    constexpr int kCells = 8;
    if (!skin || !skin->picture) return kWhite;

    const Picture& picture = *skin->picture;
    const BlockRow& blocks = Random().Pick(kPainted);
    const int column = Random().Int(blocks.firstColumn, blocks.endColumn);
    // Both scales come from the width, which takes the picture to be square. At a width of 128,
    // cell 9 across and 10 down becomes pixel 18, 40.
    const int x = (column * kCells + Random().Int(0, kCells)) * (picture.Width() / 64);
    const int y = (blocks.row * kCells + Random().Int(0, kCells)) * (picture.Width() / 32);
    return ToColor(picture.Pixel(x, y));
}

}  // namespace

void CubePickupManager::OnCreate() {
    Locator::Add(this);
    for (const Handle<Transform>& child : poolTransform->Children()) Adopt(child->Get<CubePickup>());
}

void CubePickupManager::Adopt(Handle<CubePickup> cube) {
    cube->manager = this;
    pool.push_back(cube);
}

void CubePickupManager::SpawnBlocks(Vec3 position, const AssetPtr<Material>& skin) {
    Get<AudioSource>()->PlayOneShot(explosionSound);

    int activated = 0;
    // The loop ends on cubes launched, not on the pool's size. With 12 cubes of which 5 are
    // active, 7 are reused and 3 are spawned, leaving a pool of 15.
    for (std::size_t i = 0; activated < CubesPerEnemy; ++i) {
        if (i == pool.size()) {
            // Adopt appends exactly one cube, which makes index i valid for the launch below.
            Adopt(Spawn(CubePrefab, poolTransform)->Get<CubePickup>());
        } else if (pool[i]->object().ActiveSelf()) {
            continue;
        }
        pool[i]->ActivateCube(position, PickColor(skin));
        ++activated;
    }
}

void CubePickupManager::PlaySound() {
    Get<AudioSource>()->PlayOneShot(pickupSound);
}

void BurstIntoCubes(Vec3 position, const AssetPtr<Material>& skin, Handle<CubePickupManager> manager) {
    if (!manager) manager = Locator::Get<CubePickupManager>();
    if (manager) manager->SpawnBlocks(position, skin);
}

}  // namespace quarry
