#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class FPSPlayer;
class Image;
class Picture;

/// What a blip of the radar stands for.
class NavBlipReference : public Component {
public:
    Handle<Transform> m_NavBlipReference;
    /// Out of range it stays on the rim instead of vanishing.
    bool m_EdgeMode = false;
};

/// The HUD's radar: a blip for each enemy and vehicle that a level starts with. One world unit is one unit of
/// `navRadar`, so scale that element to size the radar.
class NewRadarScript : public Behaviour {
public:
    /// The range, and so the radius of the rim.
    int distance = 40;
    /// The radar turns with the player; otherwise the compass does.
    bool mapRotation = false;
    bool shouldEdge = false;
    AssetPtr<Picture> navSprites;
    Handle<Image> navCompass;
    /// Holds the blips and nothing else.
    Handle<Image> navRadar;

    /// A target that is this much higher or lower shows as an arrow; it is checked every so many seconds.
    float heightToCheck = 3;
    float timeForChecking = 0.5f;
    AssetPtr<Picture> upArrow, downArrow;
    Color upArrowColor = kWhite, downArrowColor = kWhite;
    float arrowsSize = 1;

    /// Also tracks each "Tank" and "NPC-Helicopter" below "NPCVehicles".
    bool hasSpecialEnemy = false;
    Color specialEnemyColor = kWhite;
    Color specialUpArrowColor = kWhite, specialDownArrowColor = kWhite;
    float specialArrowSize = 1;

    /// Seconds from a scene load to the first blips.
    float radarBufferTime = 1;

    bool activeRadar = false;

    int Distance() const { return distance; }
    void ScaleRangeToScreen();

    void ConfigureTheRadar();
    void ClearRadar();
    Vec2 GetNavPosition(Vec3 worldPoint) const;

private:
    void OnCreate() override;
    void OnStart() override { StartTheRadar(); }
    void OnFrame() override;

    void StartTheRadar();
    void DrawNav(const Transform& enemies);
    void DrawSpecialNav(Object& vehicles);
    void AddBlip(Transform& target, float scale, Color color);
    void Turn();
    void UpdateNav(Transform& blip) const;
    void CheckHeight(Transform& blip) const;

    Handle<FPSPlayer> player_;
    bool radarBufferTimeActivated_ = false;
    float startRadarTimeCounter_ = 0;
    float checkHeightCounter_ = 0;
};

/// Scales a radar's range to the width of the screen, once.
class RadarScalingScript : public Behaviour {
public:
    Handle<NewRadarScript> m_RadarDistance;

private:
    void OnStart() override { m_RadarDistance->ScaleRangeToScreen(); }
};

}  // namespace quarry
