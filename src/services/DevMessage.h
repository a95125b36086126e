#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace quarry {

class Text;

/// Downloads the maker's message when it starts, and shows it if it is valid and meant for the player's country.
class DevMessageManager : public Behaviour {
public:
    std::string messageURL;

    bool validMessage = false;
    std::vector<std::string> validCountries;
    std::string title;
    std::string content;
    std::string buttonTxt;
    std::string buttonWarning;
    std::string link;
    /// Finished modes that must have been counted before the message shows.
    int modes = 0;

    /// A message with a missing or mistyped member shows nothing.
    void ParseJSON(std::string_view jsonTxt);
    bool IsCountryValid() const;
    /// Shows the panel as it was last filled, if enough modes have been finished.
    void ShowMessage();

private:
    void OnStart() override { Start(Download()); }

    Routine Download();
};

class DevMessagePanel : public Behaviour {
public:
    Handle<Text> titleTxt;
    Handle<Text> contentTxt;
    Handle<Text> buttonText;
    Handle<Text> warningText;
    std::string url;

    void FillData(std::string title, std::string content, std::string buttonTxt, std::string buttonWarning,
                  std::string link);
    void ShowMessage() { object().SetActive(true); }
    /// The link comes from a server, so only a web address is opened.
    void GoToURL();
};

}  // namespace quarry
