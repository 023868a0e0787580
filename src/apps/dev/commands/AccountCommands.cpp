// Reading and changing the player's rows, and shortcuts to an account that has come some way. Changes are saved at
// once. Between `start intro` and `enter hub` they are made before the hub first looks at them.
#include "apps/dev/Script.h"
#include "base/Clock.h"
#include "game/core/Platform.h"
#include "game/core/hub/DateText.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/records/BDB.h"

namespace {

// Rewrites the player's rows to order and reads them back. The commands that edit rows hand their
// edit as a function to Change, which waits for the start-up, applies the edit in memory, saves
// the tables that came out different and then refreshes the screens. The grants build on one
// another: the tutorial calls on the story, and a veteran starts with the tutorial. Device
// preferences are kept apart from the rows, so they bypass Change and are saved by a call of their
// own.
constexpr int Plenty = 1'000'000, ItemsInPlenty = 999;
constexpr int VeteranDays = 8;

// "MONEY.COIN" gives {"MONEY", "COIN"}. Only the table is checked against the known ones; a column
// goes through as it is written.
std::pair<std::string, std::string> TableAndColumn(const std::string& name) {
    const List<std::string> parts = Split(name, '.');
    if (!SDB::tableList.Contains(parts[0])) throw std::runtime_error("there is no table named " + parts[0]);
    return {parts[0], parts[1]};
}

// Waits for the rows, changes them, and saves those that differ.
void Change(Playthrough& play, const std::function<void(DBHelper&)>& change) {
    // BM is tested first because the gateway may not exist yet when a script gets here.
    play.WaitFor("the start-up", [] { return SDB::BM && SDB::BM->CheckIntroStatus(IntroStatus::READY); });
    // This has to be a copy. Compared with itself, bdbList would never differ and nothing would be
    // saved.
    const List<BDB> before = SDB::bdbList;
    change(*SDB::dbHelper);

    List<Task<std::string>> saves;
    // The copy, bdbList and tableList share one order, so a single index names the same table in
    // all three. Setting a column to the value it already has starts no save.
    for (int table = 0; table < before.Count(); ++table)
        if (!std::ranges::equal(before[table].Columns(), SDB::bdbList[table].Columns()))
            saves.push_back(SDB::BM->SetAsyncTable(SDB::tableList[table]));
    // Every save is under way before the first is waited for. The first that fails throws, so the
    // refresh below is skipped, while the rows in memory keep the change.
    for (const Task<std::string>& save : saves) {
        play.WaitFor("the save", [&] { return save.IsDone(); });
        if (save.Result() != SDB::success) throw std::runtime_error("the change could not be saved");
    }
    SDB::dbHelper->delegateRefreshUI.Fire();
}

// For item 5 and quantity 3 this writes 3 to column R5, then passes the same quantity to the
// inventory's index list, so that the list and the row agree.
void SetItem(DBHelper& db, int index, int qty) {
    db.SaveDB(Table::INVEN, "R" + ToText(index), qty);
    db.RefreshInvenIndexList(index, qty);
}

// These are new amounts, not additions: a purse of 2000000 coins goes down to 1000000.
void GrantRiches(DBHelper& db) {
    for (const char* currency : {"COIN", "CREDIT", "PCOIN"}) db.SaveDB(Table::MONEY, currency, Plenty);
    db.SaveDB(Table::USER, "ENERGY", ItemsInPlenty);
    // Resources with a negative type are passed over and keep their stock.
    for (const SO_Resources* item : db.soResources)
        if (item->type >= 0) SetItem(db, item->index, ItemsInPlenty);
}

// Writes the columns itself, since a real clear would announce each mission on the way.
void GrantStory(DBHelper& db, int lastChapter, int lastStage, int mode) {
    // An extra chapter stands by itself: only its own column is written, and neither the ordinary
    // chapters nor LC change.
    const bool isExtra = lastChapter >= Story::ExtraChapter;
    // Chapter 2, stage 3, mode 0 writes Story::LastStage to LS0_0 and LS1_0, and 3 to LS2_0.
    // Columns of later chapters are not touched.
    for (int chapter = isExtra ? lastChapter : 0; chapter <= lastChapter; ++chapter)
        db.SaveDB(Table::STAGE, fmt::format("LS{}_{}", chapter, mode),
                  chapter < lastChapter ? Story::LastStage : lastStage);
    // LC holds the last chapter that is cleared to its end. With chapter 2 at a stage before the
    // last it becomes 1, and with chapter 0 unfinished it becomes -1.
    if (!isExtra)
        db.SaveDB(Table::STAGE, "LC" + ToText(mode), lastStage == Story::LastStage ? lastChapter : lastChapter - 1);
}

// Sets the outcome of each tutorial step directly, without playing any of it. It changes the rows
// in memory only, so it has to run inside Change to be saved.
void GrantTutorial(DBHelper& db) {
    // GrantStory would write 0 as the last chapter here, so a player who is already past that is
    // left alone and not set back.
    if (db.GetLastChapter(Story::NormalMode) < 0) GrantStory(db, 0, Story::LastStage, Story::NormalMode);
    db.SetMissionStatus(MissionGroup::Guide, DBHelper::GetMissionKey(GuideMission::Briefing), MissionState::Claimed);
    db.SetNewGuideIndex(Story::NormalMode, GuideMission::TutorialEnd);
    db.SetMissionQty(MissionGroup::Achievement, Achievement::CrushBoxClears, 1);

    db.SetAgentRANK(Agent::NIX, 2);
    db.SetTestAgentLV(Agent::NIX, Tutorial::AgentLevel);
    // The weapon and the head get the same status, a number one past Developed and not Developed
    // itself.
    for (const int slot : {EquipSlot::Weapon, EquipSlot::Head})
        db.TestSetTargetEquipmentStatus(Agent::NIX, DBHelper::MakeEquipmentKey(Agent::NIX, slot, 0),
                                        EquipStatus::Developed + 1);
    db.TestSetTargetSkillLV(Agent::NIX, static_cast<int>(SkillLine::Skill1), Tutorial::SkillRank, Tutorial::SkillLevel);
}

// Nothing greets a veteran in the hub: today's rewards are taken, and the review was asked for.
void StartVeteran(Playthrough& play, const Arguments&) {
    // This comes back at the first frame of the intro, with the start-up still to come; the wait
    // in Change covers the rest.
    RunLine(play, "start intro");
    Change(play, [](DBHelper& db) {
        GrantTutorial(db);
        db.SaveDB(Table::TIME, "DAYS", VeteranDays);
        // Today is taken from the game's own clock, so a date given earlier with `clock set`
        // counts.
        db.SetLastday(ToDateText(Clock::UtcNow()));
    });
    // A preference is no row, so Change would not save it. It has to be in place before the hub
    // opens.
    Platform::Get().preferences.SetInt("R", 1);
    Platform::Get().preferences.Save();
    RunLine(play, "enter hub");
}

const Command veteran("start veteran", "Starts in the hub with the tutorial done, an empty purse and no pop-ups due.",
                      StartVeteran);

const Command set("set TABLE.COLUMN VALUE", "Sets and saves a column of the player's rows.",
                  [](Playthrough& play, const Arguments& arguments) {
                      const auto [table, column] = TableAndColumn(arguments[0]);
                      // The table was checked before this, so a wrong name fails at once and not
                      // after the wait for the start-up. The value goes in as text.
                      Change(play, [&](DBHelper& db) { db.SaveDB(table, column, arguments[1]); });
                  });

const Command setItem("set item INDEX QUANTITY", "Sets the stock of an item, and its place in the inventory.",
                      [](Playthrough& play, const Arguments& arguments) {
                          Change(play, [&](DBHelper& db) { SetItem(db, ToInt(arguments[0]), ToInt(arguments[1])); });
                      });

const Command setPreference("set pref KEY VALUE", "Sets and saves a preference of the device.",
                            [](Playthrough&, const Arguments& arguments) {
                                // Nothing is waited for, so this also works before the rows are
                                // loaded.
                                Platform::Get().preferences.SetText(arguments[0], arguments[1]);
                                Platform::Get().preferences.Save();
                            });

// The description spells out the values of Plenty and ItemsInPlenty, so it has to change with
// them.
const Command riches("grant riches", "Gives 1000000 of each currency, and 999 energy and of each item.",
                     [](Playthrough& play, const Arguments&) { Change(play, GrantRiches); });

const Command tutorial("grant tutorial", "Clears chapter 0, and claims and does all that the tutorial asks.",
                       [](Playthrough& play, const Arguments&) { Change(play, GrantTutorial); });

const Command agents("grant agents", "Unlocks every agent.", [](Playthrough& play, const Arguments&) {
    Change(play, [](DBHelper& db) {
        // All agents are unlocked within one Change, so each table that differs is saved once and
        // not once per agent.
        for (int agent = 0; agent < Agent::Count; ++agent) db.SetAgentUnlock(agent);
    });
});

const Command story("grant story CHAPTER STAGE [MODE]", "Makes that stage the last one cleared; mode 1 is hard.",
                    [](Playthrough& play, const Arguments& arguments) {
                        // Without a third word the story is granted in normal mode.
                        const int mode = arguments.HasIndex(2) ? ToInt(arguments[2]) : Story::NormalMode;
                        Change(play,
                               [&](DBHelper& db) { GrantStory(db, ToInt(arguments[0]), ToInt(arguments[1]), mode); });
                    });

const Probe column("TABLE.COLUMN",
                   "A column of the rows in memory, 0 if missing; `restart` first to see what was saved.",
                   [](Playthrough&, const Arguments& arguments) {
                       const auto [table, name] = TableAndColumn(arguments[0]);
                       // Unlike the commands that go through Change, this does not wait for the
                       // start-up. An unknown table is an error, while an unknown column reads as
                       // 0.
                       const std::string* value = BDB::GetBDBClass(table)->Columns().Find(name);
                       return value ? *value : "0";
                   });

const Probe preference("pref KEY", "A preference of the device; empty if missing.",
                       [](Playthrough&, const Arguments& arguments) {
                           return Platform::Get().preferences.GetText(arguments[0]);
                       });

}  // namespace
