// Script commands that start, play and look into a run.
#include "apps/dev/Script.h"
#include "apps/dev/run/Bot.h"
#include "apps/dev/run/Stages.h"
#include "game/combat/player/Player.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"

namespace {

// Words such as "agent=TED level=30".
std::map<std::string, std::string> ReadSettings(const Arguments& arguments, int first, const List<std::string>& known) {
    // Reads the words from `first` on into name and value. When a name is given twice, the later
    // word wins.
    std::map<std::string, std::string> settings;
    for (int index = first; index < arguments.Count(); ++index) {
        const List<std::string> setting = Split(arguments[index], '=');
        // A word must split into exactly two parts, so "level" and "level=3=4" are refused just
        // like an unknown name. This way a misspelt setting stops the script instead of quietly
        // leaving the default in force.
        if (setting.Count() != 2 || !known.Contains(setting[0]))
            throw std::runtime_error(
                fmt::format("expected one of {}=, found \"{}\"", Join(known, "=, "), arguments[index]));
        settings[setting[0]] = setting[1];
    }
    return settings;
}

// The stage and the agent of "KEY [variant=N] [agent=NAME] [level=N] [rank=N]".
std::pair<StageVariant, Loadout> ReadStage(const Arguments& arguments) {
    // Word 0 is the stage's key, so the settings start at word 1.
    const auto settings = ReadSettings(arguments, 1, {"variant", "agent", "level", "rank"});
    const auto number = [&](const std::string& name, int fallback) {
        return settings.contains(name) ? ToInt(settings.at(name)) : fallback;
    };
    // The stage has to be known before the loadout, because its intended level is the fallback
    // when no level= is given.
    const StageVariant stage = StageVariant::Named(arguments[0], number("variant", 0));
    const int agent =
        settings.contains("agent") ? Records::Named<SO_CharacterInfo>(settings.at("agent")).index : Agent::NIX;
    // The rank first follows from the level, and only then may rank= replace it. So level=40 alone
    // gives rank 3, while level=40 rank=1 keeps level 40 with rank 1 and the weaker equipment and
    // fewer perks that Outfit derives from that.
    Loadout loadout = Loadout::AtLevel(agent, number("level", Loadout::IntendedFor(stage, agent).level));
    loadout.rank = number("rank", loadout.rank);
    return {stage, loadout};
}

// Kills through the ordinary Damaged call rather than by taking the fighter out of the scene, so
// what hangs on a blow goes through the same entry. isInvincible is cleared beforehand and stays
// off afterwards.
void Defeat(LivingEntity& fighter) {
    fighter.FC->isInvincible = false;
    fighter.DC->Damaged({.targetPos = fighter.Position() + Axis::Forward,
                         .impactPos = fighter.Position(),
                         .type = DamagedType::INSTANT_DEATH});
}

const Command stage(
    "stage KEY_AND_SETTINGS...",
    "Starts a stage such as 0-3 or ON100_2, with variant=, agent=, level= and rank=; they default to NIX as "
    "strong as the stage intends.",
    [](Playthrough& play, const Arguments& arguments) {
        // The account must be there before StartStage writes to it. A game that is already
        // launched is used as it stands, so a script can prepare its account first.
        if (!play.IsLaunched()) OpenHub(play);
        const auto [variant, loadout] = ReadStage(arguments);
        StartStage(play, variant, loadout);
    });

const Command bot("bot STATE",
                  "Has the bot fight from now on, or not: on, off, or screen to go only by what the screen shows.",
                  [](Playthrough& play, const Arguments& arguments) {
                      // Any word but off switches the bot on, and any word but screen gives it the
                      // full sight of the game.
                      Bot::Switch(play, arguments[0] != "off",
                                  arguments[0] == "screen" ? Bot::Sight::Screen : Bot::Sight::Game);
                  });

const Command knock("knock enemies STATE",
                    "Throws a living enemy hard every few seconds from now on, or not: on or off.",
                    [](Playthrough& play, const Arguments& arguments) {
                        // Only the word on starts it; any other word stops it. The seed stays at
                        // its default of 1.
                        KnockEnemiesAbout(play, arguments[0] == "on");
                    });

const Command finish("finish run [WAVES]", "Plays on to the result panel, and leaves an endless run after some waves.",
                     [](Playthrough& play, const Arguments& arguments) {
                         // Without a number, an endless run is left after one wave.
                         PlayToResult(play, arguments.empty() ? 1 : ToInt(arguments[0]));
                     });

const Command defeatEnemies("defeat enemies", "Waits until every living enemy can fight, and strikes them all dead.",
                            [](Playthrough& play, const Arguments&) {
                                // A reference and not a copy, so that the wait below sees enemies
                                // that appear while it lasts.
                                const auto& alive = SDB::GM->dicAliveEnemy;
                                const auto isReady = [](const auto& entry) {
                                    return entry.second->template Get<LivingEntity>()->FC->isActive;
                                };
                                // all_of holds for an empty list, so without the check for
                                // emptiness the wait would be over before the first enemy arrives,
                                // and nobody would be struck.
                                play.WaitFor("enemies",
                                             [&] { return !alive.empty() && std::ranges::all_of(alive, isReady); });
                                // Goes through a copy, because a death may take its enemy out of
                                // dicAliveEnemy while the loop is still under way. Enemies that
                                // appear after the copy is made are not struck.
                                for (const auto& [id, enemy] : OrderedMap<int, Ref<Node>>(alive))
                                    Defeat(*enemy->Get<LivingEntity>());
                                // Reports errors logged by the deaths here, at the command that
                                // caused them, rather than at some later one.
                                Playthrough::ThrowOnLoggedErrors();
                            });

// Unlike the command for enemies, this does not wait until the player can fight, so a run must
// already have its player.
const Command defeatPlayer("defeat player", "Strikes the player dead.",
                           [](Playthrough&, const Arguments&) { Defeat(*SDB::GM->currentPlayer); });

const Command shield("shield player", "Makes the player invincible for the rest of the run.",
                     [](Playthrough&, const Arguments&) {
                         FlagControl& flags = *SDB::GM->currentPlayer->FC;
                         flags.isInvincible = flags.isInvincibleBuffOn = true;
                     });

const Command place("place player X Z", "Puts the player at a point of the floor.",
                    [](Playthrough&, const Arguments& arguments) {
                        // The player keeps the present height; only x and z come from the script.
                        LivingEntity& player = *SDB::GM->currentPlayer;
                        player.node->SetPosition(
                            {std::stof(arguments[0]), player.Position().y, std::stof(arguments[1])});
                    });

// Each reader takes its value from the run at the moment of asking, so nothing here is kept
// between probes. Most look into the player or the log manager, and need a run that has both. A
// new word also belongs in the help text of the probe below, which lists them by hand.
const std::map<std::string, std::function<std::string(const GameManager&)>> RunValues = {
    {"fighting", [](const GameManager& run) { return ToText(run.currentPlayer->FC->isActive); }},
    {"ended", [](const GameManager& run) { return ToText(run.HasEnded()); }},
    {"cleared", [](const GameManager& run) { return ToText(run.LM->isClear); }},
    {"time", [](const GameManager& run) { return ToText(run.LM->time); }},
    {"waves", [](const GameManager& run) { return ToText(run.LM->rewardWave); }},
    {"enemies", [](const GameManager& run) { return ToText(run.dicAliveEnemy.Count()); }},
    {"defeats", [](const GameManager& run) { return ToText(run.LM->Counter_Defeat); }},
    {"combo", [](const GameManager& run) { return ToText(run.LM->Combo); }},
    {"vital", [](const GameManager& run) { return ToText(run.currentPlayer->SC->cVitalPoint); }},
    {"x", [](const GameManager& run) { return ToText(run.currentPlayer->Position().x); }},
    {"z", [](const GameManager& run) { return ToText(run.currentPlayer->Position().z); }},
    {"evading", [](const GameManager& run) { return ToText(run.currentPlayer->FC->isEvade); }},
    {"skills", [](const GameManager& run) { return ToText(run.LM->Counter_Skill0 + run.LM->Counter_Skill1); }},
    {"hurt", [](const GameManager& run) { return ToText(run.LM->tHIT_E); }},
};

// Outside a run there is no GameManager and the answer is empty text, whatever the word. Within a
// run, an unknown word makes at() throw.
const Probe run(
    "run VALUE",
    "Of the run: fighting, ended, cleared, time, waves, enemies, defeats, combo, vital, the player's x and z, "
    "evading, skills (used) or hurt (hits taken).",
    [](Playthrough&, const Arguments& arguments) { return SDB::GM ? RunValues.at(arguments[0])(*SDB::GM) : ""; });

}  // namespace
