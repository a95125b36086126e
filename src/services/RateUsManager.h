#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ClosablePopup.h"
#include "engine/content/Asset.h"

namespace quarry {

class Image;
class Picture;
class Text;

/// Asks for one to five stars on the way from a won level to the map: a good rating leads to the store page, a poor
/// one to a feedback mail. Activating its object opens it, and every way out loads the map.
class RateUsManager : public ClosablePopup {
public:
    /// The page with the stars, and the answer page.
    Handle<Object> panelA;
    Handle<Object> panleB;
    std::array<Handle<Image>, 5> m_Stars;
    AssetPtr<Picture> m_GoldStar;
    AssetPtr<Picture> m_GreyStar;
    Handle<Image> m_Face;
    /// So-so, happy and sad.
    std::vector<AssetPtr<Picture>> m_Faces;
    Handle<Text> message;
    /// For one star, two or three, four, and five; the last one follows the two good answers.
    std::vector<std::string> messageText;

    /// Shows the popup even to a player who has rated or declined, for the rest of the run.
    bool fromSettings = false;

    /// `starIndex` is 0 for one star.
    void SetStars(int starIndex);
    /// Opens the store page or the mail, and closes.
    void ConfirmEmail();
    void DontAskAgain();
    void Close();
    void RemovePopup() override { Close(); }
    void Prompted() { fromSettings = true; }

    void LoadStars();
    static void SendBadEmail();
    /// Switches the HUD's crosshair, tap icon, stick and popups.
    static void ActiveGamePlayUIElements(bool value);

    /// Each listener is called once.
    void AddOnEnable(Callback<> call) { onEnable_.Listen(std::move(call)); }
    void AddOnDisable(Callback<> call) { onDisable_.Listen(std::move(call)); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowAnswer();
    Routine StartEmailAutomation();

    int indexHolder_ = 0;
    Event<> onEnable_;
    Event<> onDisable_;
};

}  // namespace quarry
