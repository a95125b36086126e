/*
 * Fills the score table and plays the placeholder video, each made from a template. The video
 * reports its outcome from OnDisable, so running to its end and being switched off early take the
 * same path.
 */
#include "engine/online/ServiceScreens.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quarry {

REFLECT(BoardScreen, CONFIGURED(title, places, names, scores));
REFLECT(PlaceholderVideo, CONFIGURED(seconds, caption, countdown, progress));

void BoardScreen::Show(std::string heading, const std::vector<Line>& lines) {
    Handle<BoardScreen> screen = FindFirst<BoardScreen>();
    if (!screen) screen = Spawn(LoadTemplate("online/board-screen"))->Get<BoardScreen>();

    const auto column = [&](std::string Line::*cell) {
        std::string text;
        for (const Line& line : lines) text += line.*cell + '\n';
        return text;
    };
    screen->title->text = std::move(heading);
    screen->places->text = column(&Line::place);
    screen->names->text = lines.empty() ? "No scores yet" : column(&Line::name);
    screen->scores->text = column(&Line::score);
}

bool PlaceholderVideo::Play(std::string text, std::function<void(bool)> closed) {
    // A refused call drops its callback without calling it.
    if (FindFirst<PlaceholderVideo>()) return false;

    const auto video = Spawn(LoadTemplate("online/video"))->Get<PlaceholderVideo>();
    video->object().KeepAcrossLoads();
    video->caption->text = std::move(text);
    video->closed_ = std::move(closed);
    video->Start(video->Roll());
    return true;
}

Routine PlaceholderVideo::Roll() {
    // If seconds is 0 or less, the loop is skipped and the video counts as watched at once.
    for (float played = 0; played < seconds; played += Time::RealDelta()) {
        progress->fillAmount = played / seconds;
        countdown->text = std::to_string(CeilToInt(seconds - played));
        co_await NextFrame();
    }
    // Must be set before the object is switched off, because OnDisable passes it on. A video
    // closed sooner reports false.
    watched_ = true;
    object().SetActive(false);
}

void PlaceholderVideo::OnDisable() {
    Destroy(object());
    if (closed_) closed_(watched_);
}

}  // namespace quarry
