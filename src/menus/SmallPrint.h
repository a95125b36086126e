#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

// The labels and the link at the foot of the main menu.

namespace quarry {

class Text;

class UIPrivacyPolicy : public Behaviour {
public:
    Handle<Text> label;
    /// {0} stands for the publisher's name and {1} for its contact address.
    std::string privacyPolicy;

    void Set(std::string_view studioName, std::string_view studioContactEmail);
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
