#pragma once

#include <chrono>
#include <string>

struct SDL_Window;

struct DisplayOptions {
    std::string title;
    bool isOffscreen = false;  // a GL context with no window, for screenshots and benchmarks
    int width = 1280;
    int height = 720;
};

// The resizable window and its OpenGL ES 3 context. It must outlive every Renderer that is attached to it.
class Display {
public:
    // Throws, with one line that a player can act on, when there is no screen or no OpenGL ES 3.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // In pixels.
    int Width() const;
    int Height() const;

    // True when a CPU stands in for the graphics card.
    bool IsSoftware() const;

    // Waits until everything has been drawn, for timing a frame.
    void Finish();
    // Shows what was drawn, once it has all been drawn.
    void Show();
    // Sleeps for what is left of the frame. A rate of 0 does not sleep.
    void Pace(int framesPerSecond);

private:
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::chrono::steady_clock::time_point frameEnd;
};
