/*
 * Recognises an old save by the status of one marker mission and rewrites its guide progress as a
 * pointer for each story mode. Convert first settles the briefing and advert missions, then turns
 * the stages counted for each mode into a pointer through MovePointer, whose result also decides
 * the gift. It saves nothing itself: UIMISSION::OnConverter does that afterwards.
 */
#include "game/hub/missions/OldGuide.h"

#include "base/Log.h"
#include "game/data/facade/DBHelper.h"

namespace {

constexpr int MarkerMission = 136;
constexpr int HardGiftFrom = 32;
constexpr KVPair NormalGift[] = {{Item::AgentVoucher, 1}, {Item::TrainingTicket, 2}, {Item::Credit, 100}};
constexpr KVPair HardGift[] = {{Item::AgentVoucher, 1}, {Item::Coin, 53000}};

// Moves a mode's pointer to the last stage that was cleared, counted from the start of the story.
int MovePointer(int mode, int stages) {
    // Were a chapter ten stages long, 23 would split into chapter 2 and stage 3.
    const int chapter = stages / Story::StagesPerChapter, stage = stages % Story::StagesPerChapter;
    const int pointer = SDB::dbHelper->GetNowGuideIndex(chapter, stage, mode);
    Log::Debug("STORY : {} : {} : {}", chapter, stage, pointer);
    SDB::dbHelper->SetNewGuideIndex(mode, pointer);
    return pointer;
}

void Give(std::span<const KVPair> gift) {
    for (const auto& [index, quantity] : gift) SDB::dbHelper->UpdateResource(index, quantity);
}

}  // namespace

bool OldGuide::IsPresent() {
    return SDB::dbHelper->GetMissionStatusValue(MissionGroup::Guide, MarkerMission) != 0;
}

void OldGuide::Convert() {
    DBHelper& db = *SDB::dbHelper;
    db.SetOldGuideIndex(MarkerMission);
    db.SetMissionQty(MissionGroup::Guide, GuideMission::Briefing, 1);
    db.SetMissionStatus(MissionGroup::Guide, DBHelper::GetMissionKey(GuideMission::Briefing), MissionState::Claimed);

    // The advert mission has since become one that repeats: its claim counts, and it is complete again.
    const int adverts = db.GetMissionStatusValue(MissionGroup::Achievement, Achievement::Adverts);
    // A status value holds claims times Count plus the state, so a plain Claimed becomes one claim
    // and Complete.
    if (adverts % MissionState::Count == MissionState::Claimed)
        db.SetMissionStatus(MissionGroup::Achievement, DBHelper::GetMissionKey(Achievement::Adverts),
                            adverts - MissionState::Claimed + MissionState::Count + MissionState::Complete);

    // The division drops the state, and the 1 turns a count into the last stage's index. Hard mode
    // clamps the -1 of an empty count to 0.
    const auto lastStage = [&](int mode) { return db.GetOldGuideIndex(mode) / MissionState::Count - 1; };
    if (MovePointer(Story::NormalMode, lastStage(Story::NormalMode)) > GuideMission::Shop) Give(NormalGift);
    if (MovePointer(Story::HardMode, std::max(lastStage(Story::HardMode), 0)) >= HardGiftFrom) Give(HardGift);
}
