/*
 * Turns each registered Tool into a subcommand built from its usage line, lets the parser fill one
 * shared ToolOptions, and runs the tool whose subcommand was given. The tool's result is the exit
 * code; if it throws, the message goes to stderr and the code is 1.
 */
#include <CLI/CLI.hpp>

#include "apps/dev/Registry.h"
#include "base/Format.h"
#include "base/Log.h"

namespace {

void AddSubcommand(CLI::App& app, const Tool& tool, ToolOptions& options, const Tool*& chosen) {
    const List<std::string> words = Words(tool.usage);
    CLI::App* subcommand = app.add_subcommand(words[0], tool.help)->callback([&] { chosen = &tool; });
    // For "play SCRIPT [--seed N] [--verbose]", SCRIPT becomes a required positional, --seed an
    // option that takes N, and --verbose a flag, because its own word ends with the bracket.
    for (int index = 1; index < words.Count(); ++index) {
        const std::string& word = words[index];
        const std::string name = Replaced(Replaced(word, "[", ""), "]", "");
        if (!name.starts_with("--"))
            subcommand->add_option(name, options.values[name])->required(!word.starts_with('['));
        else if (word.ends_with(']'))
            subcommand->add_flag_callback(name, [&options, name] { options.values[name] = "true"; });
        else
            subcommand->add_option(name, options.values[name])->type_name(Replaced(words[++index], "]", ""));
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays, checks, pictures and measures Zorvek, with no window.", "zorvek-dev");
    app.set_version_flag("--version", "zorvek-dev " ZORVEK_VERSION);
    app.add_flag_callback("--verbose", [] { Log::SetVerbose(true); }, "Shows the game's debug lines");
    // Exactly one subcommand is required, so chosen is set once parsing succeeds.
    app.require_subcommand(1)->fallthrough();
    ToolOptions options;
    const Tool* chosen = nullptr;
    for (const auto& [usage, tool] : Tool::All()) AddSubcommand(app, *tool, options, chosen);
    CLI11_PARSE(app, argc, argv);

    try {
        return chosen->run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
