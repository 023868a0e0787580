// `zorvek-dev stages`: the bot's proof that every stage can be won, and its measure of the agents against each other.
#include <fmt/ranges.h>

#include <bit>
#include <regex>

#include "apps/dev/Script.h"
#include "apps/dev/run/Bot.h"
#include "apps/dev/run/Stages.h"
#include "base/Format.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/run/GameManager.h"

namespace {

// Of a simulation; the tower is left after its first boss at the soonest.
constexpr int EndlessWaves = 2;
constexpr int TowerFloors = 10;
// A fair player loses now and then.
constexpr int Tries = 3;

// A mix of waves, rooms and a boss, early and late.
constexpr const char* CommonStages[] = {"0-6", "1-1", "2-4", "3-0", "4-7"};
constexpr const char* AgentNames[] = {"NIX", "TED", "ARI", "XIS", "RINA", "SELIN", "EVAN", "EDWIN"};

// What the tries at one stage came to: the outcome of the last finished run, how many accounts
// were used, and text for the end of the table row. After an exception the outcome counts as not
// clear, whatever it held before.
struct Attempt {
    RunOutcome outcome;
    int tries = 0;
    std::string failure;
};

// Each try is a new account, so that no stage depends on those before it.
Attempt Play(const StageVariant& stage, const Loadout& loadout, const ToolOptions& options) {
    const int seed = options.GetInt("--seed", 1);
    const std::string fighter = options.Get("--by", "bot");
    Attempt attempt;
    try {
        while (!attempt.outcome.isClear && attempt.tries < Tries) {
            // The count goes up before the game is even made, so a try that throws is counted too.
            // With --seed 1 the accounts get the seeds 1, 2 and 3, and a rerun with the same seed
            // repeats them.
            Playthrough play({.seed = static_cast<std::uint64_t>(seed + attempt.tries++)});
            OpenHub(play);
            StartStage(play, stage, loadout);
            // With auto or nobody the bot is switched off. Auto hands the fight to the game's own
            // control below, and nobody leaves the player without either.
            Bot::Switch(play, fighter == "bot" || fighter == "screen",
                        fighter == "screen" ? Bot::Sight::Screen : Bot::Sight::Game);
            KnockEnemiesAbout(play, options.Has("--knock"), seed + attempt.tries);
            if (fighter == "auto") SDB::GM->currentPlayer->ToggleAutoControl(true);
            attempt.outcome =
                PlayToResult(play, stage.record->stageType == StageType::LEGEND ? TowerFloors : EndlessWaves);
            // A run that ran out of time with the player standing is one that could not be followed.
            if (!attempt.outcome.isClear && !SDB::GM->currentPlayer->FC->isDeath) attempt.failure = WhatIsLeft();
        }
    } catch (const std::exception& error) {
        // An exception ends the tries at once, even the first, and its message takes the place of
        // any earlier failure text.
        attempt.outcome.isClear = false;
        attempt.failure = error.what();
    }
    return attempt;
}

bool PlayStages(const ToolOptions& options) {
    // The whole label has to match, not a part of it, so a bare key without its variant finds
    // nothing.
    const std::regex wanted(options.Get("--only", ".*"));
    const int agent = Records::Named<SO_CharacterInfo>(options.Get("--agent", "NIX")).index;
    int played = 0, cleared = 0;
    fmt::print("{:14} {:9} {:>5} {:>5} {:>7} {:>6} {:>5}\n", "stage", "type", "level", "tries", "seconds", "vital",
               "goals");
    for (const StageVariant& stage : StageVariant::All()) {
        if (!std::regex_match(stage.Label(), wanted)) continue;
        // A --level holds for every stage alike; without it each stage gets the level intended for
        // it and this agent.
        const Loadout loadout =
            Loadout::AtLevel(agent, options.GetInt("--level", Loadout::IntendedFor(stage, agent).level));
        const auto [outcome, tries, failure] = Play(stage, loadout, options);
        // Each bit of subMissions is one goal, so 0b101 prints as 2. The cast is there because
        // popcount takes unsigned types only.
        fmt::print("{:14} {:9} {:5} {:5} {:7} {:5.0f}% {:5} {}{}\n", stage.Label(), EnumName(stage.record->stageType),
                   loadout.level, tries, outcome.seconds, 100 * outcome.vitalLeft,
                   std::popcount(static_cast<unsigned>(outcome.subMissions)), outcome.isClear ? "" : "FAILED ",
                   failure);
        std::fflush(stdout);
        ++played;
        cleared += outcome.isClear;
    }
    fmt::print("cleared {} of {}\n", cleared, played);
    // A pattern that fits no stage ends with 0 of 0, which counts as success.
    return cleared == played;
}

// Plays the common stages with each agent at its intended level and adds up the seconds, one row
// for each agent. It goes through the same Play as the stage list, so retries, --by and --knock
// apply here too.
bool CompareAgents(const ToolOptions& options) {
    bool haveAllCleared = true;
    List<int> totals;
    fmt::print("{:6} {:>6}  total\n", "agent", fmt::join(CommonStages, " "));
    for (int agent = 0; agent < Agent::Count; ++agent) {
        // The agent's number is the index here, so the names must keep to the order of the numbers
        // and reach up to Agent::Count.
        fmt::print("{:6}", AgentNames[agent]);
        totals.push_back(0);
        for (const char* key : CommonStages) {
            const StageVariant stage = StageVariant::Named(key, 0);
            const RunOutcome outcome = Play(stage, Loadout::IntendedFor(stage, agent), options).outcome;
            fmt::print(" {:>6}", outcome.isClear ? ToText(outcome.seconds) : "FAILED");
            // The seconds are those of the last try alone, and a failed one adds its time as well.
            totals.back() += outcome.seconds;
            haveAllCleared &= outcome.isClear;
        }
        fmt::print(" {:6}\n", totals.back());
        std::fflush(stdout);
    }
    // Totals of 300 and 240 seconds give 1.25. Without the cast the division would be one of whole
    // numbers and give 1.
    fmt::print("the slowest takes {:.2f} times as long as the fastest\n\n",
               double(std::ranges::max(totals)) / std::ranges::min(totals));
    return haveAllCleared;
}

const Tool stages("stages [--only REGEX] [--agent NAME] [--level N] [--by WHO] [--seed N] [--knock]",
                  "Has the bot clear every stage and compares the agents; --only picks by \"KEY/variant\", or is "
                  "\"agents\"; --by is bot, screen (a bot that goes only by what the screen shows), auto or nobody; "
                  "--knock throws enemies about",
                  [](const ToolOptions& options) {
                      const std::string only = options.Get("--only");
                      bool isSound = true;
                      // Without --only both parts run. The &= always evaluates its right side, so
                      // a failed comparison does not keep the stages from being played.
                      if (only.empty() || only == "agents") isSound &= CompareAgents(options);
                      if (only != "agents") isSound &= PlayStages(options);
                      return isSound ? 0 : 1;
                  });

}  // namespace
