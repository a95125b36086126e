/*
 * Fetches a message from the server and decides whether the player sees it. The text passes
 * through ParseJSON, which checks validity and country before it reads the rest, fills the panel
 * and calls ShowMessage. That last step holds the panel back until enough modes have been
 * finished. The country comes from the preferences, where LocationManager stores it.
 */
#include "services/DevMessage.h"

#include <algorithm>
#include <map>

#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "engine/base/Text.h"
#include "engine/online/Analytics.h"
#include "engine/online/Links.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "services/OnlineSettings.h"
#include "services/ServerText.h"

namespace quarry {
namespace {

/// Each read returns whether the member is there and of the right kind, and only then sets its field.
class MessageFile {
public:
    // Text that cannot be read as members leaves the map empty, so every later Read returns false.
    explicit MessageFile(std::string_view json) {
        if (const auto members = ServerText::Members(json)) {
            for (const auto& [name, value] : *members) members_[name] = value;
        }
    }

    bool Read(const std::string& name, std::string& field) const {
        if (members_.contains(name)) field = members_.at(name);
        return members_.contains(name);
    }

    template <class T>
    bool Read(const std::string& name, T& field, std::optional<T> (*parse)(std::string_view)) const {
        const std::optional<T> value = members_.contains(name) ? parse(members_.at(name)) : std::nullopt;
        // A value that does not parse leaves the field as it was, exactly like a missing one.
        if (value) field = *value;
        return value.has_value();
    }

private:
    std::map<std::string, std::string> members_;
};

// Null when there is no shell or the shell has no panel; callers test it before use.
Handle<DevMessagePanel> Panel() {
    const auto shell = UIManager::Instance();
    return shell ? shell->devMessagePanelScript : nullptr;
}

}  // namespace

REFLECT(DevMessageManager,
        STATE(messageURL, validMessage, validCountries, title, content, buttonTxt, buttonWarning, link, modes),
        OPERATIONS(ParseJSON, IsCountryValid, ShowMessage));
REFLECT(DevMessagePanel, CONFIGURED(titleTxt, contentTxt, buttonText, warningText), STATE(url),
        OPERATIONS(FillData, ShowMessage, GoToURL));

Routine DevMessageManager::Download() {
    messageURL = fmt::format("{}/MessageSystem/{}/dev-message.json?q={}", OnlineSettings::Instance().messageServer,
                             Application::Identifier(), ServerText::Stamp());
    const WebRequest download = ServerText::Download(messageURL);
    co_await WaitForReply(download);
    if (ServerText::LogArrival(download->body)) ParseJSON(download->body);
}

void DevMessageManager::ParseJSON(std::string_view jsonTxt) {
    const MessageFile file(jsonTxt);
    std::string countries;
    // These two reads come first because the verdict below depends on them; without either member
    // nothing more is read.
    if (!file.Read("validMessage", validMessage, ServerText::AsFlag)) return;
    if (!file.Read("messageForCountries", countries)) return;
    // "US,CA" becomes the two entries "US" and "CA".
    validCountries = Split(countries, ',');

    if (!validMessage || !IsCountryValid()) {
        Log::Info("We cannot proceed :(");
        return;
    }
    Log::Info("We can proceed");
    // The chain stops at the first failed read. With "content" missing, title already holds the
    // new text while the other fields keep their old values; the panel is not touched, since it is
    // filled only from a complete message.
    const bool complete = file.Read("title", title) && file.Read("content", content) &&
                          file.Read("buttonText", buttonTxt) && file.Read("buttonWarning", buttonWarning) &&
                          file.Read("modes", modes, ServerText::AsWhole) && file.Read("link", link);
    if (!complete || !Panel()) return;
    Panel()->FillData(title, content, buttonTxt, buttonWarning, link);
    ShowMessage();
}

bool DevMessageManager::IsCountryValid() const {
    // The codes must match exactly, upper and lower case included. An empty list admits no
    // country.
    return std::ranges::count(validCountries, Preferences::GetText(StoredKey::kCountryCode)) > 0;
}

void DevMessageManager::ShowMessage() {
    // With modes at 3, two finished modes return here and the third lets the message through. A
    // value of 0 asks for none.
    if (!Panel() || Preferences::GetInt(StoredKey::kModesFinished) < modes) return;

    // Starts the count again, so a message with modes at 3 needs three more finished modes before
    // it can show another time.
    Preferences::SetInt(StoredKey::kModesFinished, 0);
    Panel()->ShowMessage();
    Analytics::Send("DevMessage_Shown");
}

void DevMessagePanel::FillData(std::string title, std::string content, std::string buttonTxt, std::string buttonWarning,
                               std::string link) {
    titleTxt->text = std::move(title);
    contentTxt->text = std::move(content);
    buttonText->text = std::move(buttonTxt);
    warningText->text = std::move(buttonWarning);
    url = std::move(link);
}

void DevMessagePanel::GoToURL() {
    // Sent before the address is checked, so a click counts even when the link is not opened.
    Analytics::Send("DevMessage_ClickedLink");
    if (Links::IsWebAddress(url)) Links::Open(url);
}

}  // namespace quarry
