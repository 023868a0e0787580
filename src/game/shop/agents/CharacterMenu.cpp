/*
 * Fills in the selected agent's summary and decides which menu buttons can be pressed.
 * InitCharacterMenu redraws it all from the data helper, both when the menu is shown and when
 * delegateRefreshUI fires, so another screen only has to change the data and fire that delegate.
 * ShowStats reads the current player instead, so its figures match the rest only while that player
 * is the selected agent. OnShow also aims the guide pointers at the buttons.
 */
#include "game/shop/agents/CharacterMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/actor/StatsControl.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/MissionIds.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/dialog/Pointers.h"
#include "game/run/GameManager.h"
#include "game/shop/agents/StatTexts.h"

REGISTER_CLASS(CharacterMenu);

void CharacterMenu::Describe(Schema<CharacterMenu>& schema) {
    schema.Field("img_Profile", &CharacterMenu::img_Profile)
        .Field("text_Name", &CharacterMenu::text_Name)
        .Field("text_LV", &CharacterMenu::text_LV)
        .Field("text_ATK", &CharacterMenu::text_ATK)
        .Field("text_DEF", &CharacterMenu::text_DEF)
        .Field("text_CRI", &CharacterMenu::text_CRI)
        .Field("text_VITAL", &CharacterMenu::text_VITAL)
        .Field("text_ASPEED", &CharacterMenu::text_ASPEED)
        .Field("text_MSPEED", &CharacterMenu::text_MSPEED)
        .Field("img_RankMark", &CharacterMenu::img_RankMark)
        .Field("img_Mark", &CharacterMenu::img_Mark)
        .Field("img_EquipSlot", &CharacterMenu::img_EquipSlot)
        .Field("img_Skill", &CharacterMenu::img_Skill)
        .Field("buttonList", &CharacterMenu::buttonList);
}

void CharacterMenu::OnCreate() {
    SDB::dbHelper->delegateRefreshUI.Add(this, [this] { InitCharacterMenu(); });
}

void CharacterMenu::OnShow() {
    InitCharacterMenu();
    PointIfDue({GuideMission::FirstRankUp, GuideMission::SecondRankUp}, Pointer::RankUpMenu,
               buttonList[RankButton]->node);
    PointIfDue({GuideMission::Weapon, GuideMission::Armour}, Pointer::EquipmentMenu, buttonList[EquipmentButton]->node);
    PointIfDue({GuideMission::Level}, Pointer::LevelMenu, buttonList[LevelButton]->node);
    PointIfDue({GuideMission::Skill}, Pointer::SkillMenu, buttonList[SkillButton]->node);
}

void CharacterMenu::InitCharacterMenu() {
    DBHelper& data = *SDB::dbHelper;
    const int agent = data.GetSelectedAgentIndex();
    img_Profile->SetPicture(data.GetCurrentProfile());
    text_Name->SetText(data.dicPlayableInfo[agent]->Name);
    text_LV->SetText(ToText(data.GetSelectedAgentLV()));
    ShowStats();
    // The number of pictures placed on the screen decides how many skill types are asked for, so
    // GetSkillKey must have a key for each.
    for (int type = 0; type < img_Skill.Count(); ++type)
        img_Skill[type]->SetPicture(data.listDicSkill[data.GetSkillKey(type)]->icon_Skill);
    for (int slot = 0; slot < img_EquipSlot.Count(); ++slot)
        img_EquipSlot[slot]->SetPicture(data.dicEquipment[data.GetEquippedKey(slot)]->icon);
    for (int index = 0; index < buttonList.Count(); ++index)
        buttonList[index]->SetInteractable(CheckUnlockButton(index));
    // img_Mark goes with the equipment and img_RankMark with the rank.
    img_Mark->SetShown(data.CheckIsAgentEquip(agent));
    img_RankMark->SetShown(data.CheckIsAgentRankup(agent));
}

void CharacterMenu::ShowStats() {
    // Goes through GM on each call, so the figures follow whoever is the current player at that
    // moment.
    const auto stat = [](std::string_view name) { return SDB::GM->currentPlayer->SC->GetFinalCharacterStats(name); };
    text_ATK->SetText(CeilingText(stat("ATK")));
    text_DEF->SetText(CeilingText(stat("DEF")) + "%");
    text_CRI->SetText(CeilingText(stat("CRI")) + "%");
    text_VITAL->SetText(CeilingText(stat("VITAL")));
    // This stat is an interval in seconds and must not go through CeilingText, which would turn
    // 0.4 into 1.
    text_ASPEED->SetText(AttackSpeedText(stat("ASPEED")));
    text_MSPEED->SetText(CeilingText(stat("MSPEED")));
}

// The index is the position in buttonList and follows MenuButton: 0, 1, 4 and 5 can open, while 2,
// 3 and anything past 5 stay shut. Those four open together once the Briefing mission is Claimed;
// in any other state they are shut too.
bool CharacterMenu::CheckUnlockButton(int index) {
    if (index > SkillButton || index == FirstReserved || index == LastReserved) return false;
    return SDB::dbHelper->GetMissionStatus(MissionGroup::Guide, GuideMission::Briefing) == MissionState::Claimed;
}
