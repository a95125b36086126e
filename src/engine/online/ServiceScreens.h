#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

// The screens of the local services. Switching the object of one off closes it for good.

namespace quarry {

class Image;
class Text;

/// The local game services' own plain table, made from the template `online/board-screen`.
class BoardScreen : public Behaviour {
public:
    struct Line {
        std::string place;
        std::string name;
        std::string score;
    };

    Handle<Text> title;
    /// Three columns, each one label.
    Handle<Text> places;
    Handle<Text> names;
    Handle<Text> scores;

    /// Opens the screen, or fills the open one anew.
    static void Show(std::string heading, const std::vector<Line>& lines);

private:
    void OnDisable() override { Destroy(object()); }
};

/// The short panel that stands in for an advertisement, made from the template `online/video`. It runs on real time.
class PlaceholderVideo : public Behaviour {
public:
    float seconds = 3;
    Handle<Text> caption;
    Handle<Text> countdown;
    Handle<Image> progress;

    /// Returns false, and shows nothing, while another one plays.
    static bool Play(std::string text, std::function<void(bool watched)> closed);

private:
    void OnDisable() override;

    Routine Roll();

    std::function<void(bool)> closed_;
    bool watched_ = false;
};

}  // namespace quarry
