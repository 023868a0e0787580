// `zorvek-dev campaign`: the proof that a new account can finish the story with nothing but what the game gives it.
#include "apps/dev/Script.h"
#include "apps/dev/run/Tourist.h"
#include "base/Format.h"
#include "game/core/hub/MissionIds.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"

namespace {

// After so many defeats in a row a player goes back to earn more, and after so many in all gives up.
constexpr int TriesBeforeRepeating = 2;
constexpr int MostTries = 12;

// Under the stage rows, what each guide reward of the tutorial gave, what the player then held, and what was spent and
// earned after it until the next story stage began: the task that the reward is for. What the player holds is read at
// each glance, so a purchase and a payout of the same thing within one glance would net out.
class GuideLedger {
public:
    void Glance() {
        DBHelper& db = *SDB::dbHelper;
        const Amounts now = Holdings();
        if (claimed < GuideMission::Briefing && !isStarted) fmt::print("  start holds {}\n", Listed(now));
        isStarted = true;
        const bool isInStory = SDB::GM && SDB::GM->isPlay && SDB::stageGroup == StageGroup::STORY;
        if (isInStory) Close();
        if (isOpen)
            for (const auto& [index, qty] : now) {
                const int change = qty - Of(last, index);
                (change < 0 ? spent : earned)[index] += change;
            }
        for (; claimed + 1 < db.listDicMission[MissionGroup::Guide].Count() &&
               db.GetMissionStatus(MissionGroup::Guide, claimed + 1) == MissionState::Claimed;
             ++claimed) {
            Close();
            PrintReward(claimed + 1, now);
            isOpen = claimed + 1 <= GuideMission::TutorialEnd;
            held = now;
        }
        last = now;
    }

private:
    using Amounts = std::map<int, int>;
    static constexpr int AccountEnergy = -1;

    void Close() {
        if (!isOpen) return;
        fmt::print("  guide {} then spent {} (held {}); earned {}\n", claimed, Listed(spent), Listed(Only(held, spent)),
                   Listed(earned));
        isOpen = false;
        spent.clear();
        earned.clear();
    }

    static int Of(const Amounts& amounts, int index) {
        const auto found = amounts.find(index);
        return found == amounts.end() ? 0 : found->second;
    }

    static Amounts Holdings() {
        DBHelper& db = *SDB::dbHelper;
        Amounts held{
            {Item::Coin, db.GetCoin()}, {Item::Credit, db.GetCredit()}, {AccountEnergy, db.GetAccountEnergy()}};
        for (const auto& [index, resource] : db.dicResources)
            if (!held.contains(index) && index != Item::PremiumCoin) held[index] = db.GetInvenQty(index);
        return held;
    }

    static Amounts Only(const Amounts& amounts, const Amounts& keys) {
        Amounts kept;
        for (const auto& [index, qty] : keys) kept[index] = Of(amounts, index);
        return kept;
    }

    static std::string Listed(const Amounts& amounts) {
        std::string list;
        for (const auto& [index, qty] : amounts) {
            if (qty == 0) continue;
            const std::string name = index == AccountEnergy ? "energy" : SDB::GetItemTitle(index);
            list += fmt::format("{}{} {}", list.empty() ? "" : ", ", std::abs(qty), name);
        }
        return list.empty() ? "nothing" : list;
    }

    static void PrintReward(int guide, const Amounts& now) {
        Amounts reward;
        for (const KVPair& pay : SDB::dbHelper->GetMission(MissionGroup::Guide, guide).RewardList)
            reward[pay.key] += pay.value;
        fmt::print("  guide {} reward {}; holds {}\n", guide, Listed(reward), Listed(now));
    }

    Amounts last, held, spent, earned;
    int claimed = GuideMission::Briefing - 1;
    bool isStarted = false, isOpen = false;
};

// A stage's place counts from 0 through all chapters.
class Campaign {
public:
    explicit Campaign(Playthrough& play) : play(play), tourist(play, [this](const RunOutcome& run) { Record(run); }) {
        tourist.onGlance = [this] { ledger.Glance(); };
    }

    // Whether every stage up to the last, such as "0-9", was cleared.
    bool PlayUntil(const std::string& last) {
        const List<std::string> key = Split(last, '-');
        const int count = ToInt(key[0]) * Story::StagesPerChapter + ToInt(key[1]) + 1;
        fmt::print("stage tries seconds level vital repeats\n");
        RunLine(play, "start hub");
        ledger.Glance();
        Bot::Switch(play, true);
        tourist.GoAlong();
        Prepare();
        while (cleared < count && tries < MostTries) {
            if (tries >= TriesBeforeRepeating && cleared > 0) Play(cleared - 1);
            if (tries < MostTries) Play(cleared);
        }
        fmt::print("cleared {} of {}\n", std::min(cleared, count), count);
        return cleared >= count;
    }

private:
    void Play(int place) {
        const int runsBefore = runs;
        ledger.Glance();  // sees what was bought since the last glance
        tourist.PlayStoryStage(place / Story::StagesPerChapter, place % Story::StagesPerChapter);
        if (runs == runsBefore) throw std::runtime_error("the stage did not start");
        Prepare();
    }

    // In the tutorial it buys nothing but what is pointed at.
    void Prepare() {
        DBHelper& db = *SDB::dbHelper;
        tourist.ClaimGuideRewards();
        if (db.GetMissionStatus(MissionGroup::Guide, GuideMission::TutorialEnd) == MissionState::Claimed) {
            tourist.ClaimOtherRewards();
            tourist.GrowAgent();
        }
        for (int task = GuideMission::Briefing; task < GuideMission::TutorialEnd; ++task)
            for (int left = MostTries; db.CheckGuideMissionStatus(task); --left) {
                if (left == 0) throw std::runtime_error(fmt::format("no pointer leads through guide task {}", task));
                tourist.RetryGuidedRun();
            }
    }

    void Record(const RunOutcome& run) {
        DBHelper& db = *SDB::dbHelper;
        ++runs;
        const bool isNew = db.GetLastStoryClearIndex(Story::NormalMode) >= cleared;
        if (run.isClear && !isNew) {
            ++repeats;
            return;
        }
        if (++tries < MostTries && !isNew) return;
        fmt::print("{}-{} {:7} {:7} {:5} {:4.0f}% {:7}{}\n", cleared / Story::StagesPerChapter,
                   cleared % Story::StagesPerChapter, tries, run.seconds, db.GetAgentLV(Agent::NIX),
                   100 * run.vitalLeft, repeats, isNew ? "" : " FAILED");
        std::fflush(stdout);
        if (!isNew) return;
        ++cleared;
        tries = repeats = 0;
    }

    Playthrough& play;
    Tourist tourist;
    GuideLedger ledger;
    int runs = 0;
    int cleared = 0;
    int tries = 0, repeats = 0;  // on the way to the next stage
};

const Command campaignCommand("campaign CHAPTER-STAGE", "Starts a new account, and plays the story up to that stage.",
                              [](Playthrough& play, const Arguments& arguments) {
                                  if (!Campaign(play).PlayUntil(arguments[0]))
                                      throw std::runtime_error("the story was not finished");
                              });

const Tool campaignTool("campaign [--seed N] [--until CHAPTER-STAGE]",
                        "Plays a new account through the tutorial and the story, by taps, sticks and buttons alone",
                        [](const ToolOptions& options) {
                            Playthrough play({.seed = static_cast<std::uint64_t>(options.GetInt("--seed", 1))});
                            return Campaign(play).PlayUntil(options.Get("--until", "5-9")) ? 0 : 1;
                        });

}  // namespace
