#include "engine/render/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {
constexpr int MinimumWidth = 640;
constexpr int MinimumHeight = 360;

// With no screen SDL falls back on a driver that shows nothing, where a player would wait for ever.
bool FellBackOnNoScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}
}  // namespace

Display::Display(const DisplayOptions& options) {
    if (options.isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would try Wayland, whose library adds a complaint of its own to ours.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY") && SDL_strcmp(SDL_GetPlatform(), "Linux") == 0)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(fmt::format("no display was found ({})", SDL_GetError()));
    if (FellBackOnNoScreen()) Fail("no display was found (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // for a world drawn straight into the window
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));

    SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    SDL_GL_SetSwapInterval(IsSoftware() ? 0 : 1);
}

Display::~Display() {
    Close();
}

int Display::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return std::max(width, 1);
}

int Display::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return std::max(height, 1);
}

bool Display::IsSoftware() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Display::Finish() {
    glFinish();
}

// A software renderer may hand back a window that is still being drawn; the wait also times the drawing.
void Display::Show() {
    if (IsSoftware()) glFinish();
    SDL_GL_SwapWindow(window);
}

void Display::Pace(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    // Counting from the last frame's planned end keeps the rate exact; a late frame is not made up for.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    frameEnd = std::max(frameEnd + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameEnd);
}

void Display::Fail(const std::string& what) {
    Close();
    throw std::runtime_error("Cannot open a window: " + what + ".");
}

void Display::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
