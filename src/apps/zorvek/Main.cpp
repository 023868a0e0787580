/*
 * Reads the command line, then sets up the window, game, renderer and audio and runs frames until
 * the engine is quitting. A standard exception thrown during set-up or a frame ends the loop and
 * reaches main, which prints it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>

#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

void Play(const Game::Options& options) {
    // Declared before the game, so it is destroyed after it.
    Display display({.title = "Zorvek"});
    Game game(options);
    Engine& engine = Engine::Get();
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.Attach(display);
    engine.draw = [&] { renderer.Draw(); };
    Engine::Use<Audio>().OpenDevice();
    game.Start();

    for (SteadyClock::time_point last = SteadyClock::now(); !engine.IsQuitting();) {
        Input::PumpEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        // The exchange stores the new time and hands back the old one: frames at 2.000 s and 2.016
        // s give 0.016. The time spent in Pace is thus part of the next step.
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        display.Pace(renderer.FrameRate());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Game::Options options{.engine = {.seed = std::random_device()(), .isVirtual = false}};
    CLI::App app("Zorvek, a twin-stick action game.", "zorvek");
    app.set_version_flag("--version", "zorvek " ZORVEK_VERSION);
    app.add_option("--profile", options.profile, "Keeps all of the player's files in this folder")->type_name("DIR");
    app.add_option("--server", options.server, "Plays on a shared server")->type_name("URL");
    app.add_flag_callback("--verbose", [] { Log::SetVerbose(true); }, "Prints debug lines");
    // The macro itself returns from main on a bad argument, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvek: {}\n", error.what());
        return 1;
    }
}
