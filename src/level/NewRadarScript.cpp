/*
 * Draws enemies as blips around the player, with arrows for those well above or below. Each scene
 * load clears the radar and starts a waiting time, after which `ConfigureTheRadar` looks up the
 * player and the enemies and adds a blip for each. From then on every frame turns the map or the
 * compass and places the blips again, while heights are checked at longer intervals. A
 * `NavBlipReference` ties each blip to its target.
 */
#include "level/NewRadarScript.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/TextScalingScript.h"
#include "enemies/roamer/EnemyManager.h"
#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/FPSPlayer.h"

namespace quarry {
namespace {

constexpr float kEnemyBlipScale = 0.05f;
constexpr float kVehicleBlipScale = 0.1f;

Object& AddPicture(std::string name, Transform& parent, const AssetPtr<Picture>& sprite, Color color) {
    Object& element = *Object::Create(std::move(name), parent);
    element.Add<RectTransform>();
    element.Add<Image>([&](Image& image) {
        image.sprite = sprite;
        image.color = color;
        image.blocksPointer = false;
    });
    return element;
}

}  // namespace

REFLECT(NavBlipReference, STATE(m_NavBlipReference, m_EdgeMode));
REFLECT(NewRadarScript,
        CONFIGURED(distance, mapRotation, shouldEdge, navSprites, navCompass, navRadar, heightToCheck, timeForChecking,
                   upArrow, downArrow, upArrowColor, downArrowColor, arrowsSize, hasSpecialEnemy, specialEnemyColor,
                   specialUpArrowColor, specialDownArrowColor, specialArrowSize, radarBufferTime),
        STATE(activeRadar), OPERATIONS(ConfigureTheRadar, ClearRadar));
REFLECT(RadarScalingScript, CONFIGURED(m_RadarDistance));

void NewRadarScript::OnCreate() {
    Scenes::Loaded().Listen(this, [this](const std::string&, LoadMode) { StartTheRadar(); });
}

void NewRadarScript::StartTheRadar() {
    ClearRadar();
    checkHeightCounter_ = startRadarTimeCounter_ = 0;
    // The wait gives the new scene time before the player and enemies are looked up; until then
    // `activeRadar` keeps `OnFrame` from touching blips.
    radarBufferTimeActivated_ = true;
    activeRadar = false;
}

void NewRadarScript::OnFrame() {
    if (radarBufferTimeActivated_ && (startRadarTimeCounter_ += Time::Delta()) > radarBufferTime) {
        radarBufferTimeActivated_ = false;
        ConfigureTheRadar();
    }
    if (!activeRadar || !player_) return;

    // The counter restarts from 0, so with a `timeForChecking` of 0.5 the check falls on the first
    // frame that takes it past 0.5.
    const bool checkHeights = (checkHeightCounter_ += Time::Delta()) > timeForChecking;
    if (checkHeights) checkHeightCounter_ = 0;
    Turn();
    for (Transform* blip : navRadar->transform().ChildrenInPlace()) {
        if (checkHeights) CheckHeight(*blip);
        UpdateNav(*blip);
    }
}

void NewRadarScript::ConfigureTheRadar() {
    if (!SceneManagement::IsLevel() && !SceneManagement::IsTutorial()) return;
    // This is also an operation that can be called at other times, and without clearing, each
    // enemy would get a second blip.
    ClearRadar();
    player_ = Locator::Get<FPSPlayer>();
    const auto enemyManager = Locator::Get<EnemyManager>();
    if (!player_ || !enemyManager) return;

    DrawNav(enemyManager->transform());
    if (const auto vehicles = FindByName("NPCVehicles"); vehicles && hasSpecialEnemy) DrawSpecialNav(*vehicles);
    activeRadar = true;
}

void NewRadarScript::ClearRadar() {
    for (const auto& blip : navRadar->transform().Children()) Destroy(blip->object());
}

void NewRadarScript::DrawNav(const Transform& enemies) {
    for (const auto& enemy : enemies.Children()) AddBlip(*enemy, kEnemyBlipScale, kWhite);
}

void NewRadarScript::DrawSpecialNav(Object& vehicles) {
    for (const auto& part : vehicles.GetAllInChildren<Transform>()) {
        // The whole name must match, so the other parts below the vehicles get no blip of their
        // own.
        const std::string& name = part->object().Name();
        if (name == "Tank" || name == "NPC-Helicopter") AddBlip(*part, kVehicleBlipScale, specialEnemyColor);
    }
}

void NewRadarScript::AddBlip(Transform& target, float scale, Color color) {
    Object& blip = AddPicture("NavMesh_" + target.object().Name(), navRadar->transform(), navSprites, color);
    blip.transform().SetLocalScale(kOne * scale);
    blip.Add<NavBlipReference>([&](NavBlipReference& reference) {
        reference.m_NavBlipReference = target;
        reference.m_EdgeMode = shouldEdge;
    });
    // The arrow has to be the blip's first child, since `CheckHeight` takes it by position. It
    // stays hidden until a height check finds the target on another level.
    AddPicture("Arrow", blip.transform(), upArrow, upArrowColor).SetActive(false);
    UpdateNav(blip.transform());
}

// One world unit is one radar unit, seen from above: a target 30 along x and 40 along z from the
// player lands at (30, 40).
Vec2 NewRadarScript::GetNavPosition(Vec3 worldPoint) const {
    const Vec3 offset = worldPoint - player_->transform().Position();
    return {offset.x, offset.z};
}

// Either the whole radar turns with the player or, on a fixed map, only the compass does, the
// opposite way.
void NewRadarScript::Turn() {
    const float yaw = player_->transform().Angles().y;
    if (mapRotation) {
        transform().SetAngles({0, 0, yaw});
    } else if (navCompass) {
        navCompass->transform().SetAngles({0, 0, -yaw});
    }
}

void NewRadarScript::UpdateNav(Transform& blip) const {
    const NavBlipReference& reference = *blip.Get<NavBlipReference>();
    // The blip of a target that is gone is hidden and stays a child until the next `ClearRadar`.
    if (!reference.m_NavBlipReference) return blip.object().SetActive(false);

    const Vec3 target = reference.m_NavBlipReference->Position();
    const auto range = static_cast<float>(distance);
    // Height counts toward the range but not toward the place. With a range of 50, a target 30
    // ahead and 50 above is about 58 away, so it is out of range although its flat offset would
    // fit.
    const bool inRange = Length(target - player_->transform().Position()) <= range;
    const Vec3 place(GetNavPosition(target), 0);
    blip.object().SetActive(inRange || reference.m_EdgeMode);
    // Out of range, the offset is stretched or shortened to the rim: (60, 80) at a range of 50
    // becomes (30, 40). It shows only in edge mode.
    blip.SetLocalPosition(inRange ? place : Normalize(place) * range);
    // Undoes the turn inherited from the radar, so the picture stays upright.
    blip.SetRotation({});
}

void NewRadarScript::CheckHeight(Transform& blip) const {
    const auto target = blip.Get<NavBlipReference>()->m_NavBlipReference;
    if (!target) return;

    const float height = target->Position().y - player_->transform().Position().y;
    const bool level = std::abs(height) <= heightToCheck;
    Image& arrow = *blip.Child(0)->Get<Image>();
    // Only the image is switched off, not the object, because the arrow is its child and would
    // vanish with it.
    blip.Get<Image>()->SetEnabled(level);
    arrow.object().SetActive(!level);

    const bool above = height > 0;
    // Blip names begin with "NavMesh_", so this looks for a part of the name. An ordinary enemy
    // with "Tank" in its name gets the special arrow as well.
    const bool special = Contains(blip.object().Name(), "Tank") || Contains(blip.object().Name(), "Helicopter");
    arrow.sprite = above ? upArrow : downArrow;
    arrow.color =
        special ? (above ? specialUpArrowColor : specialDownArrowColor) : (above ? upArrowColor : downArrowColor);
    // This multiplies with the blip's own scale: a size of 2 on an enemy blip of 0.05 comes to
    // 0.1.
    arrow.transform().SetLocalScale(kOne * (special ? specialArrowSize : arrowsSize));
}

// Overwrites `distance`, which is both the range in the world and the rim on the radar, so a
// second call scales the result of the first.
void NewRadarScript::ScaleRangeToScreen() {
    distance = ScaleToScreenWidth(distance);
}

}  // namespace quarry
