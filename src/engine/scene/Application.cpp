/*
 * Gives game code its view of the project's required entries and of the current run's options,
 * looked up at each call, so the latter need a run to exist.
 */
#include "engine/scene/Application.h"

#include "engine/content/Content.h"
#include "engine/scene/Run.h"

namespace quarry::Application {

std::string Name() {
    return Content::Project().Require("name").Text();
}

std::string Version() {
    return Content::Project().Require("version").Text();
}

std::string Identifier() {
    return Content::Project().Require("identifier").Text();
}

Vec2 ScreenSize() {
    return Run::Current().Options().screenSize;
}

bool TouchControls() {
    return Run::Current().Options().touch;
}

void Quit() {
    Run::Current().RequestQuit();
}

}  // namespace quarry::Application
