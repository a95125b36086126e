#pragma once

#include "engine/scene/Behaviour.h"
#include "services/StudioSettings.h"

namespace quarry {

class Camera;
class Picture;
class SpriteRenderer;

/// The splash screen: shows the logo of the account that publishes the game, then opens the menu.
class LogoChangerScript : public Behaviour {
public:
    struct Content {
        /// The account's name, for telling the entries apart; `UpdateName` writes it.
        std::string name;
        StudioSettings::Studio studio = StudioSettings::Studio::A_Tesselwick;
        AssetPtr<Picture> _sprite;
        /// Of the background.
        Color _color = kBlack;

        const std::string& Name() const { return name; }
        StudioSettings::Studio Studio() const { return studio; }
        const AssetPtr<Picture>& sprite() const { return _sprite; }
        Color color() const { return _color; }

        void UpdateName();
    };

    /// The game's own when left empty, which `Set` then keeps here.
    AssetPtr<StudioSettings> settings;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<Camera> camera;
    std::vector<Content> content;
    /// Seconds that it has been showing.
    float m_TimeToSwitch = 0;

    /// For the account of `settings`.
    void Set();
    /// Changes nothing for an account that has no entry.
    void Set(StudioSettings::Studio studio);

private:
    void OnStart() override { Set(); }
    void OnFrame() override;

    const Content* GetContent(StudioSettings::Studio studio) const;
};

}  // namespace quarry
