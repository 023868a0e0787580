#include "apps/dev/Registry.h"
#include "apps/dev/monkey/Monkey.h"

namespace {

// A new account has few screens to reach, so the rich one gets most of the time.
constexpr std::pair<Monkey::Account, float> Shares[] = {{Monkey::Account::New, 0.3f}, {Monkey::Account::Rich, 0.7f}};

// What the run reached, with how many looks found it open, and what it never did, by name.
void PrintCoverage(const std::string& account, const Monkey& monkey) {
    List<std::string> reached, missed, others;
    for (const std::string& screen : monkey.Screens())
        if (monkey.Reached().contains(screen))
            reached.push_back(fmt::format("{} ({})", screen, monkey.Reached().at(screen)));
        else
            missed.push_back(screen);
    for (const auto& [name, count] : monkey.Reached())
        if (!monkey.Screens().contains(name) && (name.starts_with("PopUp") || name.starts_with("scene")))
            others.push_back(name);
    fmt::print("{} account: {} controls within reach, {} of {} screens reached\n", account, monkey.Taps().size(),
               reached.Count(), monkey.Screens().size());
    fmt::print("  reached: {}\n", Join(reached, ", "));
    fmt::print("  also: {}\n", Join(others, ", "));
    fmt::print("  never reached: {}\n", missed.empty() ? "-" : Join(missed, ", "));
    List<std::string> mishaps;
    for (const auto& [trouble, count] : monkey.Mishaps()) mishaps.push_back(fmt::format("{} {}", trouble, count));
    fmt::print("  mishaps: {}\n", Join(mishaps, ", "));
}

int RunMonkey(const ToolOptions& options) {
    const std::uint64_t seed = options.GetInt("--seed", 1);
    const int minutes = options.GetInt("--minutes", 30);
    const std::string scene = options.Get("--scene");
    // Said first, since a crash leaves no chance to.
    fmt::print("to repeat this run: zorvek-dev monkey --seed {} --minutes {}{}\n", seed, minutes,
               scene.empty() ? "" : " --scene " + scene);
    std::fflush(stdout);

    int faults = 0;
    RandomStream seeds(seed);
    for (const auto& [account, share] : Shares) {
        // A scene of its own has no account to speak of.
        if (!scene.empty() && account == Monkey::Account::Rich) continue;
        Playthrough play({.seed = seed, .pictures = options.Get("--pictures")});
        Monkey monkey(play, seeds.Bits());
        faults += monkey.Play({.account = account, .scene = scene}, (scene.empty() ? share : 1) * minutes * 60);
        play.Close();
        Playthrough::ThrowOnLoggedErrors();
        PrintCoverage(account == Monkey::Account::New ? "new" : "rich", monkey);
    }
    fmt::print("{} faults in {} minutes\n", faults, minutes);
    return faults == 0 ? 0 : 1;
}

const Tool monkey("monkey [--seed N] [--minutes M] [--scene NAME] [--pictures DIR]",
                  "Plays at random while things go wrong, and reports errors, negative balances and dead ends; "
                  "--scene plays in a scene of tests/fixtures/ instead of the game",
                  RunMonkey);

}  // namespace
