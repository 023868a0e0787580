// What the hub's screens cost to lay out and to draw.
#include <GLES3/gl3.h>

#include "apps/dev/Script.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

namespace {

constexpr int Frames = 60;

void MeasureScreen(Playthrough& play, const std::string& name) {
    const auto draw = [] {
        Engine::Use<Renderer>().Draw();
        glFinish();
    };
    play.RunSeconds(1);
    Report("screens." + name + ".first_draw", MillisecondsOf(draw), "ms");
    List<double> draws, layouts;
    for (int frame = 0; frame < Frames; ++frame) {
        play.RunFrame();
        draws.push_back(MillisecondsOf(draw));
        layouts.push_back(MillisecondsOf([] { Engine::Use<Ui>().WidgetAt(Vec2(-1)); }));
    }
    Report("screens." + name + ".draw", Percentile(draws, 50), "ms");
    Report("screens." + name + ".layout", Percentile(layouts, 50), "ms");
}

const Benchmark screens("screens", "The hub's home and two of its menus, with the world behind them.", [] {
    Playthrough play;
    RunLine(play, "start veteran");
    play.UseDisplay();
    MeasureScreen(play, "home");
    RunLine(play, "tap BATTLE");
    MeasureScreen(play, "battle");
    RunLine(play, "tap TopBar/Options");
    MeasureScreen(play, "settings");
});

}  // namespace
