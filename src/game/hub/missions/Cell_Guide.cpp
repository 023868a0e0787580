/*
 * Shows one guide mission and what the player can do with it. SetCellGuide has to come first,
 * since it stores the mission that Open and GoGuide read and turns its status into the visible
 * parts. Open creates the reward entries hidden and lets a routine reveal them in turn, while
 * GoGuide leads to the story panel.
 */
#include "game/hub/missions/Cell_Guide.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIStackManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/Entity_Reward.h"

REGISTER_CLASS(Cell_Guide);

namespace {

constexpr float SecondsBetweenRewards = 0.2f;

}  // namespace

void Cell_Guide::Describe(Schema<Cell_Guide>& schema) {
    using C = Cell_Guide;
    schema.Field("text_Title", &C::text_Title)
        .Field("text_RewardName", &C::text_RewardName)
        .Field("img_RewardIcon", &C::img_RewardIcon)
        .Field("B_Get", &C::B_Get)
        .Field("B_Go", &C::B_Go)
        .Field("img_RewardFX", &C::img_RewardFX)
        .Field("img_Now", &C::img_Now)
        .Field("img_Complete", &C::img_Complete)
        .Field("img_Claimed", &C::img_Claimed)
        .Field("Frame_Lock", &C::Frame_Lock)
        .Field("anim", &C::anim)
        .Field("C_Reward", &C::C_Reward)
        .Field("entity_Reward", &C::entity_Reward)
        .Operation("Open", &C::Open)
        .Operation("Close", &C::Close)
        .Operation("GoGuide", &C::GoGuide);
}

void Cell_Guide::SetCellGuide(const Mission& mission, std::function<void()> claim) {
    DBHelper& db = *SDB::dbHelper;
    // Only the address is kept, so the mission has to outlive its use by this cell.
    cMission = &mission;
    text_Title->SetText(SDB::GetLang(mission.TITLE) + " " + DBHelper::GetMissionStageString(mission));
    img_RewardIcon->SetPicture(db.GuideRewardIcon[mission.IndexRewardIcon]);
    text_RewardName->SetKey(fmt::format("GUIDE{}_{}", mission.group, mission.index));

    const int state = db.GetMissionStatus(mission.group, mission.index);
    // The first step has no predecessor, and the test for 0 keeps index -1 from being looked up.
    // Later steps wait for the claim before them: if step 4 is complete but unclaimed, a running
    // step 5 is locked.
    const bool isNext =
        mission.index == 0 || db.GetMissionStatus(mission.group, mission.index - 1) == MissionState::Claimed;
    // The briefing has no stage to go to.
    const bool isTask = state == MissionState::Running && isNext && mission.missionType == MissionType::STORYCLEAR;
    for (const Ref<Node>& part : {img_RewardFX, img_Complete, Ref(B_Get->node)})
        part->SetShown(state == MissionState::Complete);
    for (const Ref<Node>& part : {img_Now, B_Go}) part->SetShown(isTask);
    img_Claimed->SetShown(state == MissionState::Claimed);
    Frame_Lock->SetShown(state == MissionState::Running && !isTask);
    // B_Get is visible on a completed step but responds only when the step before is claimed,
    // which keeps the claims in order.
    B_Get->SetInteractable(isNext);
    B_Get->onClick.Add(this, std::move(claim));
}

void Cell_Guide::Open() {
    anim->SetTrigger("OPEN");
    // Counting from the existing children avoids duplicates: three rewards are created on the
    // first opening, and none on the second.
    for (int index = C_Reward->ChildCount(); index < cMission->RewardList.Count(); ++index) {
        const auto& [item, quantity] = cMission->RewardList[index];
        entity_Reward.CreateHidden(C_Reward)->Get<Entity_Reward>()->SetEntity(item, quantity, quantity, false);
    }
    // Starting over keeps a quick second opening from running two reveals at once.
    RestartRoutine("R_AnimRewardList", R_AnimRewardList());
}

Routine Cell_Guide::R_AnimRewardList() {
    // The wait follows each reward, so three of them appear at 0, 0.2 and 0.4 seconds.
    for (Node* reward : C_Reward->Children()) {
        reward->Show();
        co_await RealSeconds(SecondsBetweenRewards);
    }
}

void Cell_Guide::Close() {
    anim->SetTrigger("CLOSE");
}

void Cell_Guide::GoGuide() {
    // The division drops the remainder: with ten stages to a chapter, stage 23 lies in chapter 2.
    // This is set before the panel is stacked because the panel reads the chapter when it shows.
    SDB::SavedStoryChapter = cMission->indexStory / Story::StagesPerChapter;
    UIStackManager::Instance()->AddStackUI(SDB::UM->uiPortalStory);
}
