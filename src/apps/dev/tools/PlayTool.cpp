/*
 * Runs one script in a game set up from the options, and lists what scripts can use. A run fails
 * if the script throws or if errors were logged, even when the script reached its end.
 */
#include "apps/dev/Script.h"
#include "base/Format.h"

namespace {

int Play(const ToolOptions& options) {
    // The default splits into 1280 and 720, width first.
    const List<std::string> size = Split(options.Get("--size", "1280x720"), 'x');
    Playthrough play({.seed = static_cast<std::uint64_t>(options.GetInt("--seed", 1)),
                      .profile = options.Get("--profile"),
                      .pictures = options.Get("--pictures"),
                      .server = options.Get("--server"),
                      .language = options.Get("--language"),
                      .width = ToInt(size[0]),
                      .height = ToInt(size[1]),
                      .usesDesktop = options.Has("--desktop")});
    try {
        RunScript(play, options.Get("SCRIPT"));
    } catch (const std::exception&) {
        // The picture shows the screen as the failure left it, and needs a launched game. The
        // exception then goes on to the caller.
        if (play.IsLaunched()) play.Screenshot("failure");
        throw;
    }
    play.Close();
    // Comes after Close, so errors logged while closing count too.
    Playthrough::ThrowOnLoggedErrors();
    return 0;
}

template <class Kind>
void PrintAbilities(const char* heading) {
    fmt::print("{}\n", heading);
    for (const auto& [usage, ability] : Kind::All()) fmt::print("  {:40} {}\n", usage, ability->help);
}

const Tool play(
    "play SCRIPT [--seed N] [--profile DIR] [--pictures DIR] [--size WxH] [--server URL] [--language NAME] [--desktop]",
    "Plays a script on the virtual clock; with --desktop, on the desktop's keyring, notifications and gamepads", Play);

const Tool commands("commands", "Lists the commands and probes of scripts", [](const ToolOptions&) {
    PrintAbilities<Command>("Commands");
    PrintAbilities<Probe>("\nProbes");
    return 0;
});

}  // namespace
