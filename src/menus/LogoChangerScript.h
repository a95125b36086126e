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
        StudioSettings::Studio studio = StudioSettings::Studio::A_Tesselwick;
        AssetPtr<Picture> sprite;
        /// Of the background.
        Color color = kBlack;
    };

    /// The game's own when left empty.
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
