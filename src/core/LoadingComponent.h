#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"

namespace quarry {

class AudioClip;
class UIManager;

/// The older screens' loader: the message "LoadNextLevel" starts a background load, whose progress it writes into
/// the loading popup.
class LoadingComponent : public Behaviour {
public:
    enum class FontStyle { Normal, Bold };

    /// Loops while it loads.
    AssetPtr<AudioClip> loadingAudio;
    /// Drawn above `loadingBarPosition` once the load is done, unless that is `normalized`.
    std::string loadingText = "Loading Now...";
    Color loadingTextColor = kWhite;
    FontStyle loadingTextFont = FontStyle::Normal;
    int loadingTextSize = 5;
    Vec2 loadingBarPosition{0, 0};
    bool normalized = false;
    /// Seconds that its object outlasts the load.
    float startDelay = 1;

    void LoadNextLevel(std::string_view sceneName);
    void LoadNextLevel(int buildIndex);

private:
    void OnStart() override;
    void OnImmediateDraw() override;
    void OnDisable() override;

    void Follow(SceneLoad load);

    Handle<UIManager> managerUI_;
    SceneLoad asy_;
    bool leaving_ = false;
};

}  // namespace quarry
