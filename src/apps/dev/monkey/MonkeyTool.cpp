#include "apps/dev/Registry.h"
#include "apps/dev/monkey/Monkey.h"

namespace {

// A new account has few screens to reach, so the rich one gets most of the time.
constexpr std::pair<Monkey::Account, float> Shares[] = {{Monkey::Account::New, 0.3f}, {Monkey::Account::Rich, 0.7f}};

int RunMonkey(const ToolOptions& options) {
    const std::uint64_t seed = options.GetInt("--seed", 1);
    const int minutes = options.GetInt("--minutes", 30);
    // Said first, since a crash leaves no chance to.
    fmt::print("to repeat this run: zorvek-dev monkey --seed {} --minutes {}\n", seed, minutes);
    std::fflush(stdout);

    int faults = 0;
    RandomStream seeds(seed);
    for (const auto& [account, share] : Shares) {
        Playthrough play({.seed = seed, .pictures = options.Get("--pictures")});
        Monkey monkey(play, seeds.Bits());
        faults += monkey.Play(account, share * minutes * 60);
        play.Close();
        Playthrough::ThrowOnLoggedErrors();
        fmt::print("{} account: {} controls within reach\n", account == Monkey::Account::New ? "new" : "rich",
                   monkey.Taps().size());
    }
    fmt::print("{} faults in {} minutes\n", faults, minutes);
    return faults == 0 ? 0 : 1;
}

const Tool monkey("monkey [--seed N] [--minutes M] [--pictures DIR]",
                  "Plays at random while things go wrong, and reports errors, negative balances and dead ends",
                  RunMonkey);

}  // namespace
