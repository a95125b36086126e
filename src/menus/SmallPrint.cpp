/*
 * Fills in the menu's privacy and version labels as their objects start, and opens a configured
 * address on request. Both forms of UIPrivacyPolicy's Set end in Fill, which writes the label.
 */
#include "menus/SmallPrint.h"

#include "engine/online/Links.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "services/StudioSettings.h"

namespace quarry {

REFLECT(UIPrivacyPolicy, CONFIGURED(settings, label, privacyPolicy), OVERLOAD(Set),
        OVERLOAD(Set, std::string, std::string));
REFLECT(VersionText, CONFIGURED(m_text));
REFLECT(PopUp0Position, CONFIGURED(address), OPERATIONS(ClickOpen));

void UIPrivacyPolicy::Set() {
    if (!settings) settings = StudioSettings::Shared();
    Fill(settings->Name(), settings->ContactEmail());
}

void UIPrivacyPolicy::Set(std::string_view studioName, std::string_view studioContactEmail) {
    Log::Info("<color=magenta> UIPrivacyPolicy.Set({}, {}) </color>", studioName, studioContactEmail);
    Fill(studioName, studioContactEmail);
}

void UIPrivacyPolicy::Fill(std::string_view studioName, std::string_view studioContactEmail) {
    // The pattern is known only at run time, so its placeholders are not checked when compiling. A
    // stray brace or a {2} makes the formatting throw.
    label->text = fmt::format(fmt::runtime(privacyPolicy), studioName, studioContactEmail);
}

void VersionText::OnStart() {
    m_text->text = "Version: " + Application::Version();
}

void PopUp0Position::ClickOpen() {
    Links::Open(address);
}

}  // namespace quarry
