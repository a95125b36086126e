/*
 * Draws a picture for each tagged object in range around the player, then the background and the
 * compass. OnFrame fills in defaults and finds the corner of the square, and the drawing pass
 * relies on both. Blip turns a world position into a place on the unturned map; turning is left to
 * the drawing scope, so one rotation covers all the targets.
 */
#include "level/Radar.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Application.h"
#include "engine/ui/Gui.h"

namespace quarry {
namespace {

Rect Centered(const Picture& picture, Vec2 center, float scale) {
    const Vec2 size = Vec2(picture.Width(), picture.Height()) * scale;
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace

REFLECT_ENUM(Radar::Alignment, None, LeftTop, RightTop, LeftBot, RightBot, MiddleTop, MiddleBot);
REFLECT(Radar,
        CONFIGURED(Distance, Scale, ScaleIndicator, EnemyTag, Navtexture, NavBG, NavCompass, PositionAlignment,
                   PositionOffset, MapRotation, Player, Show, ColorMult),
        STATE(Size, inposition));

void Radar::OnStart() {
    // The side is set once, from the width at the start: 480 pixels on a screen 1920 wide.
    Size = std::floor(Application::ScreenSize().x / 4);
    for (std::size_t i = 0; i < EnemyTag.size(); ++i) {
        if (!PictureOf(i)) {
            Log::Error("Radar on \"{}\": Navtexture[{}] holds no picture for the tag \"{}\", which it leaves out",
                       object().Name(), i, EnemyTag[i]);
        }
    }
}

AssetPtr<Picture> Radar::PictureOf(std::size_t tag) const {
    return tag < Navtexture.size() ? Navtexture[tag] : nullptr;
}

void Radar::OnFrame() {
    if (!Player) Player = object();
    if (Scale <= 0) Scale = 1;
    // The corner is found again each frame, so it follows changes to the alignment or the offset.
    inposition = Corner() + PositionOffset;
}

Vec2 Radar::Corner() const {
    const Vec2 far = Application::ScreenSize() - Size;
    const float middle = std::floor(Application::ScreenSize().x / 2) - Size / 2;
    switch (PositionAlignment) {
        case Alignment::RightTop: return {far.x, 0};
        case Alignment::LeftBot: return {0, far.y};
        case Alignment::RightBot: return far;
        case Alignment::MiddleTop: return {middle, Size};
        case Alignment::MiddleBot: return {middle, far.y};
        default: return {0, 0};
    }
}

std::optional<Rect> Radar::Blip(Vec3 position, const Picture& picture) const {
    const Vec3 away = position - Player->transform().Position();
    // Screen y grows downwards, so z is negated to put larger z at the top.
    const Vec2 offset = Vec2(away.x, -away.z) / Scale;
    const int halfWidth = picture.Width() / 2;
    // The range test counts height, while the rim test uses the flat offset and keeps the
    // picture's half width inside. With Distance 100, Scale 2 and Size 480, a target 120 along x
    // and 90 along z is 150 away, within 200; its offset is 75 pixels, well inside 240.
    if (Length(away) > Distance * Scale || Length(offset) + halfWidth >= Size / 2) return std::nullopt;
    // A Scale of 2 halves the picture, but one below 1 does not enlarge it.
    return Centered(picture, Center() + offset, ScaleIndicator / std::max(Scale, 1.f));
}

void Radar::OnImmediateDraw() {
    if (!Show || !Player) return;
    const float yaw = Player->transform().Angles().y;

    Gui::Scope scope;
    scope.SetTint(ColorMult);
    if (MapRotation) scope.Rotate(-yaw, Center());
    for (std::size_t i = 0; i < EnemyTag.size(); ++i) {
        if (const auto picture = PictureOf(i)) DrawTargets(EnemyTag[i], picture);
    }
    if (NavBG) Gui::Draw({inposition.x, inposition.y, Size, Size}, NavBG);

    // With MapRotation this undoes the earlier turn, so the compass stands still; without it the
    // compass is what turns.
    scope.Rotate(yaw, Center());
    if (NavCompass) Gui::Draw(Centered(*NavCompass, Center(), 1), NavCompass);
}

void Radar::DrawTargets(const std::string& tag, const AssetPtr<Picture>& picture) const {
    for (const auto& target : FindAllByTag(tag)) {
        if (const auto blip = Blip(target->transform().Position(), *picture)) Gui::Draw(*blip, picture);
    }
}

}  // namespace quarry
