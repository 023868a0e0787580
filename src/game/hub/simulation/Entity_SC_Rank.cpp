/*
 * Fills the entry of one simulation grade with its level, enemies and rewards, and opens or closes
 * it for choice.
 */
#include "game/hub/simulation/Entity_SC_Rank.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(Entity_SC_Rank);

namespace {

constexpr float ClosedOpacity = 0.1f;  // barely there: the grade is out of reach

}  // namespace

void Entity_SC_Rank::Describe(Schema<Entity_SC_Rank>& schema) {
    schema.Field("EnemyList", &Entity_SC_Rank::EnemyList)
        .Field("RewardList", &Entity_SC_Rank::RewardList)
        .Field("text_LV", &Entity_SC_Rank::text_LV);
}

void Entity_SC_Rank::SetSCEntity(const StageInfo& stage) {
    const DBHelper& db = *SDB::dbHelper;
    text_LV->SetText(LevelLabel(stage.LoadEnemyLV));
    // A stage may have fewer enemies than there are slots: with two enemies, slot 2 and later get
    // an empty picture.
    for (int slot = 0; slot < EnemyList.Count(); ++slot)
        EnemyList[slot]->SetPicture(
            stage.LoadEnemyList.HasIndex(slot)
                ? db.dicEnemyInfo.At(ToInt(stage.LoadEnemyList[slot]))->characterOriginalData.icon_Profile
                : Picture());
    // Here every slot is filled without a test, so a stage needs at least as many rewards as
    // RewardList has slots.
    for (int slot = 0; slot < RewardList.Count(); ++slot)
        RewardList[slot]->SetPicture(db.dicResources.At(stage.rewardList[slot].index)->icon);
}

void Entity_SC_Rank::SetOpen(bool isOpen) {
    Get<Toggle>()->SetInteractable(isOpen);
    Get<Toggle>()->SetOpacity(isOpen ? 1 : ClosedOpacity);
}
