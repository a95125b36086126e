/*
 * Plays a run by the real clock. Each frame sleeps until it is due, delivers the window's events,
 * advances the run by the measured seconds, then draws and presents. Events come before the run so
 * that it plays with the latest input, and the size is read after it.
 */
#include "engine/host/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/online/Links.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

namespace quarry {
namespace {

double LocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset makes the count read as local time: at UTC+2 `tm_gmtoff` is 7200, so 10:00 UTC
    // counts as 12:00.
    return std::chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
}

bool OpenInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace

RunOptions Desktop::LiveOptions() {
    return {.seed = std::random_device()(), .lockstep = false, .calendar = LocalTime};
}

Desktop::Desktop(Run& run, bool fullscreen)
    : run_(run), window_(Application::Name(), run.Options().screenSize, fullscreen) {
    run_.Resize(window_.Pixels());
    Run::Get<Mixer>().Connect(OpenAudioDevice());
    Links::SetOpener(OpenInBrowser);
}

void Desktop::Frame() {
    const double seconds = AwaitFrame();
    events_.Deliver();
    run_.Frame(seconds);
    window_.CaptureMouse(Input::MouseCaptured());

    const Vec2 size = window_.Pixels();
    renderer_.Draw(RoundToInt(size.x), RoundToInt(size.y));
    window_.Present(Time::TargetFrameRate());
}

double Desktop::AwaitFrame() {
    using Clock = FramePacer::Clock;
    std::this_thread::sleep_until(pacer_.NextFrame(Clock::now(), Time::TargetFrameRate()));
    const Clock::time_point now = Clock::now();
    // Measured from wake to wake, so time overslept is counted and the seconds of successive
    // frames add up without gaps.
    return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace quarry
