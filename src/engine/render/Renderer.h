#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Ref.h"

class Camera;
class Display;
class DrawList;

// Draws the scene through its Camera at the render height, then the overlays at the window's size. It keeps its
// settings with or without a display, and touches GL only once it is attached to one.
class Renderer : public System {
public:
    // Paints over the world with GL. `prepare` runs before the world is drawn and is told the window's size; it answers
    // whether what it will paint hides the whole window, which spares drawing the world. `paint` then paints into the
    // framebuffer that is bound. `warmUp` readies GL once there is a display, and may paint over the window.
    struct Overlay {
        std::function<bool(int width, int height)> prepare;
        std::function<void()> paint;
        std::function<void()> warmUp;
    };

    struct Counts {
        int draws = 0;
        int triangles = 0;
    };

    Renderer();
    ~Renderer() override;

    void Attach(Display& newDisplay);
    bool IsAttached() const { return display != nullptr; }
    // The window's size in pixels; 1280 x 720 without one.
    int Width() const;
    int Height() const;
    float Aspect() const { return float(Width()) / float(Height()); }

    int RenderHeight() const { return renderHeight; }
    void SetRenderHeight(int pixels) { renderHeight = pixels; }
    // The cap that the program hands to Display::Pace.
    int FrameRate() const { return frameRate; }
    void SetFrameRate(int framesPerSecond) { frameRate = framesPerSecond; }

    void AddOverlay(Overlay overlay);

    // ---- These throw without a display.

    // Shows the frame drawn before, and starts drawing this one, which the next call shows.
    void Draw();
    // The frame as Draw would show it.
    Bitmap Capture();
    // A list's triangles on a clear ground, with smooth edges. It may be called from an overlay: GL is left as found.
    Bitmap Photograph(const DrawList& list, int width, int height);
    // The photograph of an entry of assets/portraits, or else of the whole model of that name.
    Bitmap Portray(const std::string& name, int width, int height);

    // Of the last frame's world; none when the overlays hid it.
    Counts counts;

private:
    struct Gl;

    Gl& UseGl();
    void WarmUp();
    // Whether the overlays hide the world.
    bool PrepareOverlays();
    // Lists the scene as the main camera sees it, and counts it.
    Ref<Camera> ListWorld();
    // Through the world's target at the render height, onto the framebuffer at the window's size.
    void PaintWorld(const DrawList& list, Color background, unsigned framebuffer, bool isSmooth);
    void DrawOverlays();

    Display* display = nullptr;
    std::unique_ptr<Gl> gl;
    List<Overlay> overlays;
    int renderHeight = 720;
    int frameRate = 60;
    bool isUnshown = false;  // a frame was drawn that the window does not show yet
};
