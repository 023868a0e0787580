// What the hub's screens cost to lay out and to draw.
#include <GLES3/gl3.h>

#include "apps/dev/Script.h"
#include "apps/dev/bench/DrawingSetup.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

namespace {

constexpr int Frames = 60;
constexpr int HubFrames = 120;
constexpr float CameraSettles = 3;  // seconds for the camera to come to the home screen

void Draw() {
    Engine::Use<Renderer>().Draw();
}

// The whole of one frame's drawing, with nothing left over from the last.
void DrawAlone() {
    Draw();
    glFinish();
}

// A frame is shown by the next one's draw, which thus pays for the last frame's drawing, as in the game. The software
// renderer goes on drawing while the game steps, so a draw is timed with the step before it.
void MeasureScreen(Playthrough& play, const std::string& name) {
    play.RunSeconds(1);
    glFinish();
    Report("screens." + name + ".first_draw", MillisecondsOf(DrawAlone), "ms");
    List<double> draws, layouts;
    for (int frame = 0; frame < Frames; ++frame) {
        draws.push_back(MillisecondsOf([&] {
            play.RunFrame();
            Draw();
        }));
        layouts.push_back(MillisecondsOf([] { Engine::Use<Ui>().WidgetAt(Vec2(-1)); }));
    }
    Report("screens." + name + ".draw", Percentile(draws, 50), "ms");
    Report("screens." + name + ".layout", Percentile(layouts, 50), "ms");
}

const Benchmark screens("screens", "The hub's home and two of its menus, with the world behind them.", [] {
    Playthrough play;
    RunLine(play, "start veteran");
    ReportDrawingSetup(play.UseDisplay());
    MeasureScreen(play, "home");
    RunLine(play, "tap BATTLE");
    MeasureScreen(play, "battle");
    RunLine(play, "tap TopBar/Options");
    MeasureScreen(play, "settings");
});

// A frame as the player waits on the home screen: the step, and the drawing of the centre piece's turning rings.
const Benchmark hub("hub", "Whole frames of the home screen, with the centre piece turning behind it.", [] {
    Playthrough play;
    RunLine(play, "start veteran");
    ReportDrawingSetup(play.UseDisplay());
    play.RunSeconds(CameraSettles);
    Draw();
    List<double> frames;
    for (int frame = 0; frame < HubFrames; ++frame)
        frames.push_back(MillisecondsOf([&] {
            play.RunFrame();
            Draw();
        }));
    Report("hub.frame", Percentile(frames, 50), "ms");
});

}  // namespace
