#pragma once

#include <optional>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Picture;

/// The older radar, drawn in immediate mode: a picture for each tagged object near its owner.
/// Points are pixels from the top left of the screen.
class Radar : public Behaviour {
public:
    enum class Alignment { None, LeftTop, RightTop, LeftBot, RightBot, MiddleTop, MiddleBot };

    /// The range is `Distance` times `Scale`.
    float Distance = 100;
    /// World units to a pixel.
    float Scale = 1;
    float ScaleIndicator = 1;
    std::vector<std::string> EnemyTag;
    /// One for each tag. A tag without one is an error, and is not shown.
    std::vector<AssetPtr<Picture>> Navtexture;
    /// Both optional. The background is drawn over the targets, so it must be see-through.
    AssetPtr<Picture> NavBG;
    AssetPtr<Picture> NavCompass;
    Alignment PositionAlignment = Alignment::None;
    Vec2 PositionOffset{0, 0};
    /// The map turns with its owner; otherwise the compass does.
    bool MapRotation = false;
    /// The owner; its own object when there is none.
    Handle<Object> Player;
    bool Show = true;
    Color ColorMult = kWhite;

    /// The side of its square, and the top left corner.
    float Size = 0;
    Vec2 inposition{0, 0};

    /// Where `picture` goes for something at `position`, before the map turns; none when that is off the radar.
    std::optional<Rect> Blip(Vec3 position, const Picture& picture) const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnImmediateDraw() override;

    AssetPtr<Picture> PictureOf(std::size_t tag) const;
    Vec2 Corner() const;
    Vec2 Center() const { return inposition + Size / 2; }
    void DrawTargets(const std::string& tag, const AssetPtr<Picture>& picture) const;
};

}  // namespace quarry
