#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

// The labels and the link at the foot of the main menu.

namespace quarry {

class Text;
struct StudioSettings;

class UIPrivacyPolicy : public Behaviour {
public:
    /// The game's own when left empty, which `Set` then keeps here.
    AssetPtr<StudioSettings> settings;
    Handle<Text> label;
    /// {0} stands for the publisher's name and {1} for its contact address.
    std::string privacyPolicy;

    /// With the name and the address of `settings`.
    void Set();
    void Set(std::string_view studioName, std::string_view studioContactEmail);

private:
    void OnStart() override { Set(); }
    void Fill(std::string_view studioName, std::string_view studioContactEmail);
};

class VersionText : public Behaviour {
public:
    Handle<Text> m_text;

private:
    void OnStart() override;
};

/// Opens the app store's help article.
class PopUp0Position : public Component {
public:
    std::string address;

    void ClickOpen();
};

}  // namespace quarry
