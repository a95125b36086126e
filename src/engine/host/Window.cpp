/*
 * Opens an SDL window with an OpenGL ES context, and throws when either cannot be had. The video
 * subsystem must be up before the window opens, and the context is made from the window. From then
 * on the window is measured, resized and switched through its handle, and `Present` ends a frame
 * by swapping its buffers.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace quarry {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr int kSmallestWidth = 400;
constexpr int kSmallestHeight = 240;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// With no display, SDL quietly falls back on a driver that shows nothing.
bool HasDisplay() {
    // Needs the video subsystem running: until then SDL returns null here, from which no
    // `string_view` may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

SDL_Window* Open(const std::string& title, Vec2 size, bool fullscreen) {
    if (!HasDisplay()) throw std::runtime_error("there is no display to open a window on");

    // SDL applies these attributes when it creates the window and context, so they must be set
    // before `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          RoundToInt(size.x), RoundToInt(size.y), flags);
    if (!window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_SetWindowMaximumSize(window, Window::kLargestSide, Window::kLargestSide);
    return window;
}

Vec2 Measure(void (*get)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    get(window, &width, &height);
    // At least 1 each way, so that callers can divide by a side: 0 by 300 becomes 1 by 300.
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace

Window::Subsystems::Subsystems() {
    // A finger that also moved the mouse, or the other way round, would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) Fail("there is no display to open a window on");
}

Window::Subsystems::~Subsystems() {
    SDL_QuitSubSystem(kSubsystems);
}

Window::Window(const std::string& title, Vec2 size, bool fullscreen)
    : window_(Open(title, size, fullscreen), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    // Throwing here still destroys the window, because `window_` is already built.
    if (!context_) Fail("this display has no OpenGL ES 3.0");
    SDL_StopTextInput();  // or an input method would swallow the keys
}

Vec2 Window::Pixels() const {
    return Measure(SDL_GL_GetDrawableSize, window_.get());
}

Vec2 Window::Points() const {
    return Measure(SDL_GetWindowSize, window_.get());
}

void Window::KeepWithinLargest() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (width > kLargestSide || height > kLargestSide) {
        SDL_SetWindowSize(window_.get(), std::min(width, kLargestSide), std::min(height, kLargestSide));
    }
}

void Window::ToggleFullscreen() {
    // SDL's desktop fullscreen flag includes the bit of `SDL_WINDOW_FULLSCREEN`, so this test
    // recognises the mode set below.
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::CaptureMouse(bool captured) {
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void Window::Present(int framesPerSecond) {
    SDL_DisplayMode monitor{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &monitor);
    // Waits for the monitor only if it can keep up. For 60 frames a second, 59 + 1 reaches 60 and
    // gives 1; for 144 on a 60 Hz monitor, 61 falls short and gives 0, as waiting would hold the
    // game to 60.
    const int interval = monitor.refresh_rate + 1 >= framesPerSecond ? 1 : 0;  // 59.94 Hz may be reported as 59
    // Compared on each frame, so a new target rate or a move to another monitor takes effect at
    // the next swap.
    if (std::exchange(swapInterval_, interval) != interval) SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace quarry
