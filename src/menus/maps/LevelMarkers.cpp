/*
 * Connects the markers on a map with the mission panel, the padlocks and the camera. A press on a
 * marker, or an arrival with a stored level to zoom to, ends in `NewLevelSelectManager::SetLevel`.
 * Padlocks follow the stored progress through a flag that is polled each frame.
 */
#include "menus/maps/LevelMarkers.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "menus/maps/NewLevelSelectManager.h"
#include "services/LaunchController.h"

namespace quarry {
namespace {

constexpr float kTimeToWaitForZoom = 0.1f;

}  // namespace

REFLECT(LevelSelected, CONFIGURED(level, isLocked), STATE(isSecondScreen, isThirdScreen), OVERLOAD(SetLevelSelected),
        OVERLOAD(SetLevelSelected, int), OPERATIONS(UnlockLevel, GetState));

void LevelSelected::SetLevelSelected(int levelToZoom) {
    NewLevelSelectManager::Instance()->SetLevel(levelToZoom, isSecondScreen, isThirdScreen);
}

void LevelSelected::OnColliderPressed() {
    const auto shell = Locator::Get<UIManager>();
    // A press is ignored while the power-up canvas covers the map. Without a shell there is no
    // such canvas, and the press counts.
    if (!shell || !shell->m_PowerUpCanvas->Active()) SetLevelSelected();
}

REFLECT(LevelSelectionManager, CONFIGURED(levelSelectedList));

void LevelSelectionManager::OnStart() {
    if (Preferences::GetInt(StoredKey::kComesFromMenu) != 1) return;
    Start("ZoomInToLevel", ZoomInToLevel(Preferences::GetInt(StoredKey::kLevelToZoom)));
}

Routine LevelSelectionManager::ZoomInToLevel(int levelToZoom) {
    co_await WaitForSeconds(kTimeToWaitForZoom);
    // Also keeps the index below within the list: a stored 0 would give -1.
    if (levelToZoom < 1 || levelToZoom > kLevelsPerMap) co_return;
    levelSelectedList[levelToZoom - 1]->SetLevelSelected(levelToZoom);
}

REFLECT(LevelLockControl, CONFIGURED(locks));

void LevelLockControl::OnStart() {
    // Raises the flag so that the first pass happens even if no progress has changed.
    Preferences::SetInt(StoredKey::kLocksChanged, 1);
}

void LevelLockControl::OnFrame() {
    // While the `LaunchController` is missing the flag stays 1, so the pass is put off and not
    // lost.
    if (!LaunchController::Instance() || Preferences::GetInt(StoredKey::kLocksChanged) != 1) return;

    const int firstLevel = SceneManagement::MenuIndex() + 2;  // 1 on a map, where the menu is not open
    for (int index = 0; index < std::ssize(locks); ++index) {
        const bool open = index == 0 || Preferences::GetInt(StoredKey::LevelUnlocked(firstLevel + index)) == 1;
        // Padlocks are taken off here but not put back. Empty entries are skipped.
        if (open && locks[index]) locks[index]->SetActive(false);
    }
    Preferences::SetInt(StoredKey::kLocksChanged, 0);
}

REFLECT(MapPin, CONFIGURED(target));

void MapPin::OnLateFrame() {
    // Dividing by the canvas scale turns screen pixels into canvas units: at scale 2, pixel (800,
    // 400) becomes (400, 200).
    const Vec2 pixel(Camera::Main()->WorldToScreenPoint(target->Position()));
    transform().SetLocalPosition(Vec3(pixel / Canvas::Scale(), 0));
}

}  // namespace quarry
