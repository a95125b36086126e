#pragma once

#include "core/ClosablePopup.h"
#include "engine/scene/Scenes.h"

namespace quarry {

class Slider;
class Text;

/// The popup that covers a scene change with a tip and a bar. The bar moves on game time, so a caller that has
/// stopped time must start it again.
class UILoading : public ClosablePopup {
public:
    /// From 0 to 100.
    Handle<Slider> loadingBar;
    Handle<Text> loadingLabel;
    /// The tips, of which each showing picks one.
    std::vector<Handle<Object>> element;
    int elementIndex = 0;

    /// `call` runs once the popup has closed over the new scene, and not at all if the load fails.
    void LoadAsync(std::string_view sceneName, Callback<> call = {});
    /// Follows the latest load again, from an empty bar.
    void InternalLoadAsync();
    /// Runs once, when the popup next closes.
    void AddOnClose(Callback<> call) { onClose_.Listen(std::move(call)); }
    void SetLoadingBar(float from, float to, float time);

    /// While the popup shows, the back key runs `call` once in place of what it does below.
    void OnBack(Callback<> call) { onBack_ = std::move(call); }

    /// The back key cannot close the popup, but it can still leave the scene behind it.
    void RemovePopup() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Once: content may leave out the bar or the label, and the popup then works without them.
    void ReportMissingParts();
    Routine ShowProgress(SceneLoad load);
    void ShowTip(bool shown);

    Event<> onLoaded_;
    Event<> onClose_;
    Callback<> onBack_;
    SceneLoad asyncOperation_;
    RoutineHandle progress_;
    /// What the bar shows, from 0 to 100; the popup closes at 100.
    float shown_ = 0;
    bool checked_ = false;
};

/// "Loading 42%", for a progress from 0 to 1.
std::string LoadingCaption(float progress);

}  // namespace quarry
