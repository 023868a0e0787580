/*
 * Shows the selected agent's current rank beside the next one and raises it for a price. Each
 * refresh reads the rank and its row from SDB::dbHelper, fills both columns and leaves the rank in
 * Rank, which a press then takes as the rank the player agreed to pay for. The press loads the
 * tables, pays, raises the rank in memory and saves. A refresh follows the save in either case,
 * after the effect if it succeeded and at once if not.
 */
#include "game/shop/agents/CharacterUpgrade.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/actor/StatsControl.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/MissionIds.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/StackButton.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/widgets/Anim_FX.h"
#include "game/run/GameManager.h"
#include "game/shop/agents/Entity_Resource.h"
#include "game/shop/agents/Prices.h"
#include "game/shop/agents/StatTexts.h"

REGISTER_CLASS(CharacterUpgrade);

namespace {

constexpr float ShownRegenSteps = 10000;  // steps of recovery in one per cent, the finest that the rank screen shows
constexpr float EffectSeconds = 0.7f;
constexpr int LastTutorialRank = 2;

}  // namespace

void CharacterUpgrade::Column::Describe(Schema<Column>& schema) {
    schema.Field("text_RANK", &Column::text_RANK)
        .Field("text_ATK", &Column::text_ATK)
        .Field("text_DEF", &Column::text_DEF)
        .Field("text_CRI", &Column::text_CRI)
        .Field("text_VITAL", &Column::text_VITAL)
        .Field("text_REGEN", &Column::text_REGEN)
        .Field("text_ASPEED", &Column::text_ASPEED);
}

void CharacterUpgrade::Column::SetRankText(int rank) const {
    text_RANK->SetText("RANK " + DBHelper::GetRANKString(rank));
}

void CharacterUpgrade::Column::SetStatsText(const CharacterData& base, const CharacterData& row) const {
    const auto growth = [](float value) { return "+" + ToText(value) + " X LV"; };
    text_ATK->SetText(growth(row.ATK));
    text_DEF->SetText(growth(row.DEF));
    text_CRI->SetText(growth(row.CRI));
    text_VITAL->SetText(growth(row.VITAL));
    // The sum of two shares lands beside the number it means: 0.007999999 is shown as 0.008.
    const float regen = std::round((base.VITALREGEN + row.VITALREGEN) * ShownRegenSteps) / ShownRegenSteps;
    text_REGEN->SetText(ToText(regen) + "% / s");
    // For a melee agent the text comes from the weapon alone, so both columns show the same word.
    text_ASPEED->SetText(AttackSpeedText(base.ASPEED * row.ASPEED));
}

void CharacterUpgrade::Describe(Schema<CharacterUpgrade>& schema) {
    schema.Field("current", &CharacterUpgrade::current)
        .Field("next", &CharacterUpgrade::next)
        .Field("img_ProfileRankCurrent", &CharacterUpgrade::img_ProfileRankCurrent)
        .Field("img_ProfileRankCurrentFrame", &CharacterUpgrade::img_ProfileRankCurrentFrame)
        .Field("anim_FX_Current", &CharacterUpgrade::anim_FX_Current)
        .Field("rankFrameList", &CharacterUpgrade::rankFrameList)
        .Field("button_Upgrade", &CharacterUpgrade::button_Upgrade)
        .Field("img_Mark", &CharacterUpgrade::img_Mark)
        .Field("img_Short", &CharacterUpgrade::img_Short)
        .Field("ResourceList", &CharacterUpgrade::ResourceList)
        .Operation("OnUpgrade", &CharacterUpgrade::OnUpgrade);
}

void CharacterUpgrade::OnShow() {
    SetCharacterUpgrade();
    PointIfDue({GuideMission::FirstRankUp, GuideMission::SecondRankUp}, Pointer::RankUp, button_Upgrade->node);
}

void CharacterUpgrade::OnHide() {
    anim_FX_Current->StopFX();
}

void CharacterUpgrade::SetCharacterUpgrade() {
    DBHelper& data = *SDB::dbHelper;
    const int agent = data.GetSelectedAgentIndex();
    const SO_CharacterInfo& info = *data.dicPlayableInfo[agent];
    // Rank stays at the shown value until the next refresh, even after RankUpSelectedAgent, so
    // OnUpgrade can compare it with the data.
    Rank = data.GetSelectedAgentRANK();
    const CharacterData& currentData = info.characterDataList[Rank];

    img_ProfileRankCurrent->SetPicture(currentData.icon_ProfileFull);
    img_ProfileRankCurrentFrame->SetPicture(rankFrameList[Rank]);
    button_Upgrade->SetInteractable(Rank < SDB::maxRANK);
    const bool isAffordable = data.CheckIsAgentRankup(agent);
    img_Mark->SetShown(isAffordable);
    // At the top rank nothing is for sale, so this stays hidden although the button is off.
    img_Short->SetShown(Rank < SDB::maxRANK && !isAffordable);
    current.SetRankText(Rank);
    current.SetStatsText(info.characterOriginalData, currentData);
    next.SetRankText(Rank + 1);
    next.SetStatsText(info.characterOriginalData, info.characterDataList[Rank + 1]);
    // A rank's row holds the price of leaving it, so the price comes from the current row and not
    // from the next.
    ShowPrice(ResourceList, currentData.resourcesDatas);
}

Task<> CharacterUpgrade::OnUpgrade() {
    if (Rank >= SDB::maxRANK) co_return;
    DBHelper& data = *SDB::dbHelper;
    const int agent = data.GetSelectedAgentIndex();
    // The price can draw on money and inventory, and the rank belongs to the agent, so the same
    // three tables are loaded before the change and saved after it.
    const Tables tables{Table::MONEY, Table::INVEN, Table::AgentInfo(agent)};
    if (!co_await data.LoadOrReport(tables)) co_return;
    // The price that was shown is only good for the agent and the rank that it was shown for.
    if (data.GetSelectedAgentIndex() != agent || data.GetSelectedAgentRANK() != Rank) co_return;
    if (!PayOrRefuse(data.GetSelectedAgentData().resourcesDatas)) co_return;
    // The button stays off through the save and the effect. SetCharacterUpgrade, which both
    // outcomes reach, decides anew whether it can be pressed.
    button_Upgrade->SetInteractable(false);
    data.RankUpSelectedAgent();
    // The rank's growth is part of the hub agent's stats, which the details and the next run read.
    if (SDB::GM && SDB::GM->currentPlayer) SDB::GM->currentPlayer->SC->InitCharacterStats();

    if (co_await data.SaveOrReport(tables)) {
        anim_FX_Current->RestartFX();
        CallLater("DelayRefreshUI", EffectSeconds, [this] { DelayRefreshUI(); });
    } else {
        SetCharacterUpgrade();
        data.delegateRefreshUI.Fire();
    }
}

void CharacterUpgrade::DelayRefreshUI() {
    SetCharacterUpgrade();
    SDB::dbHelper->delegateRefreshUI.Fire();
    SDB::SM->PlaySFX(Sfx::RankUp);
    // Rank is the new rank here, because the refresh above has just read it: a rise from 1 to 2
    // still points to the battle button, one from 2 to 3 doesn't.
    if (SDB::dbHelper->GetSelectedAgentIndex() == Agent::NIX && Rank <= LastTutorialRank)
        SDB::UM->ShowGuideFX(Pointer::BattleAfterRankUp, SDB::UM->UIBottom->SB_Battle->node);
}
