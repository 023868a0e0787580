/*
 * Fills one mission's row with its progress, reward and claim button. SetCellMission reads
 * everything from the mission's current status and keeps nothing, so a change in status shows only
 * after another call. What a claim does is left to the caller's function.
 */
#include "game/hub/missions/Cell_Mission.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(Cell_Mission);

void Cell_Mission::Describe(Schema<Cell_Mission>& schema) {
    using C = Cell_Mission;
    schema.Field("text_Title", &C::text_Title)
        .Field("text_MissionQty", &C::text_MissionQty)
        .Field("text_RewardQty", &C::text_RewardQty)
        .Field("slider_Progress", &C::slider_Progress)
        .Field("img_Reward", &C::img_Reward)
        .Field("button_Get", &C::button_Get)
        .Field("img_Complete", &C::img_Complete)
        .Field("img_Claimed", &C::img_Claimed)
        .Field("img_Mark", &C::img_Mark);
}

void Cell_Mission::SetCellMission(const Mission& mission, std::function<void()> claim) {
    DBHelper& db = *SDB::dbHelper;
    const int state = db.GetMissionStatus(mission.group, mission.index);
    // The target depends on the mission's status value as well as on the mission, so it is worked
    // out afresh here.
    const int goal = mission.Target(db.GetMissionStatusValue(mission.group, mission.index));
    // A claimed mission shows its goal as its progress, which keeps the bar full whatever quantity
    // is stored.
    const int progress = state == MissionState::Claimed ? goal : db.GetMissionQty(mission.group, mission.index);
    text_Title->SetKey(mission.TITLE);
    text_MissionQty->SetText(OutOfLabel(progress, goal));
    // Both numbers are cast before dividing; as integers, 3 of 4 would give 0 instead of 0.75.
    slider_Progress->SetValue(static_cast<float>(progress) / static_cast<float>(goal));
    // The row has room for one reward and takes the first, so RewardList must not be empty.
    img_Reward->SetPicture(db.dicResources.At(mission.RewardList[0].key)->icon);
    text_RewardQty->SetText(AmountLabel(mission.RewardList[0].value));

    const bool isComplete = state == MissionState::Complete;
    button_Get->SetInteractable(isComplete);
    button_Get->onClick.Add(this, std::move(claim));
    img_Complete->SetShown(isComplete);
    img_Claimed->SetShown(state == MissionState::Claimed);
    // The mark is a tutorial hint: it needs a claimable mission while the guide's shop step is
    // running.
    img_Mark->SetShown(isComplete &&
                       db.GetMissionStatus(MissionGroup::Guide, GuideMission::Shop) == MissionState::Running);
}
