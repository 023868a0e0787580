/*
 * Lets the player look through the agents, unlock one and make one the selected agent. Switching a
 * toggle on only moves selectedCharacterIndex and redraws the summary; the data helper learns of
 * it in ApplySelectedCharacter, which runs when the screen is hidden or as an operation of its
 * own. In the other direction RefreshCharacterSelect resets selectedCharacterIndex from the
 * helper, on each show and whenever delegateRefreshUI fires. A choice therefore has to reach the
 * helper before a refresh is fired, or the screen falls back to the agent selected before.
 */
#include "game/shop/agents/CharacterSelect.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/actor/StatsControl.h"
#include "game/core/hub/MissionIds.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/StackButton.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/widgets/Anim_FX.h"
#include "game/run/GameManager.h"
#include "game/shop/agents/Entity_Character.h"
#include "game/shop/agents/Prices.h"
#include "game/shop/agents/StatTexts.h"

REGISTER_CLASS(CharacterSelect);

namespace {

constexpr float ScrollPerAgent = 160.0f / 750;

constexpr struct {
    int guideMission, pointer;
} DetailPointers[] = {{GuideMission::FirstRankUp, Pointer::DetailForFirstRank},
                      {GuideMission::SecondRankUp, Pointer::DetailForSecondRank},
                      {GuideMission::Weapon, Pointer::DetailForWeapon},
                      {GuideMission::Armour, Pointer::DetailForArmour},
                      {GuideMission::Level, Pointer::DetailForLevel},
                      {GuideMission::Skill, Pointer::DetailForSkill}};

}  // namespace

void CharacterSelect::Describe(Schema<CharacterSelect>& schema) {
    schema.Extends<UI>()
        .Field("scrollRect", &CharacterSelect::scrollRect)
        .Field("PlayerList", &CharacterSelect::PlayerList)
        .Field("PlayerEntityList", &CharacterSelect::PlayerEntityList)
        .Field("B_Detail", &CharacterSelect::B_Detail)
        .Field("img_Profile", &CharacterSelect::img_Profile)
        .Field("text_Name", &CharacterSelect::text_Name)
        .Field("text_LV", &CharacterSelect::text_LV)
        .Field("text_ATK", &CharacterSelect::text_ATK)
        .Field("text_DEF", &CharacterSelect::text_DEF)
        .Field("text_VITAL", &CharacterSelect::text_VITAL)
        .Operation("SelectCharacter", &CharacterSelect::SelectCharacter)
        .Operation("OnUnlock", &CharacterSelect::OnUnlock)
        .Operation("ApplySelectedCharacter", &CharacterSelect::ApplySelectedCharacter);
}

void CharacterSelect::OnCreate() {
    SDB::dbHelper->delegateRefreshUI.Add(this, [this] { RefreshCharacterSelect(); });
}

void CharacterSelect::OnShow() {
    RefreshCharacterSelect();
    anim->SetTrigger("SHOW");
    // The target is the same button throughout, but the missions are passed one at a time because
    // each has its own pointer.
    for (const auto [guideMission, pointer] : DetailPointers) PointIfDue({guideMission}, pointer, B_Detail->node);
}

void CharacterSelect::OnHide() {
    PlayerList[selectedCharacterIndex]->SetOn(false);
    // While the whole tree is being destroyed the choice is not applied and no refresh is fired,
    // since the nodes that would react may be going too.
    if (node->TopAncestor()->IsBeingDestroyed()) return;
    ApplySelectedCharacter();
    SDB::UM->UIBottom->CheckAgentUpgrde();
}

void CharacterSelect::RefreshCharacterSelect() {
    SetCharacter();
    SetSummary();
}

void CharacterSelect::SetCharacter() {
    // Set before the toggles are touched: SelectCharacter ignores the toggle of the agent that is
    // already selected, so the SetOn calls below do not draw the summary an extra time.
    selectedCharacterIndex = SDB::dbHelper->GetSelectedAgentIndex();
    SetScrollPosition();
    for (int agent = 0; agent < PlayerList.Count(); ++agent) {
        PlayerList[agent]->SetInteractable(SDB::dbHelper->GetAgentUnlock(agent));
        PlayerEntityList[agent]->SetEntity(agent);
    }
    // Off and on again makes the toggle report a change even when it was on before.
    PlayerList[selectedCharacterIndex]->SetOn(false);
    PlayerList[selectedCharacterIndex]->SetOn(true);
    SDB::GM->ChageCharacter();
}

void CharacterSelect::SetScrollPosition() {
    // Each agent adds about 0.213: agent 2 lands near 0.43, and from agent 5 on the product passes
    // 1 and is held there. Without a scrollRect nothing moves.
    if (scrollRect) scrollRect->SetPosition(std::min(selectedCharacterIndex * ScrollPerAgent, 1.0f));
}

// The same figures as the agent's details, which are those it fights with: its base vitality and its pieces count.
void CharacterSelect::SetSummary() {
    const int agent = selectedCharacterIndex;
    const SO_CharacterInfo& info = *SDB::dbHelper->dicPlayableInfo[agent];
    img_Profile->SetPicture(info.characterDataList[SDB::dbHelper->GetAgentRANK(agent)].icon_Profile);
    text_Name->SetText(info.Name);
    text_LV->SetText(LevelLabel(SDB::dbHelper->GetAgentLV(agent)));
    text_ATK->SetText(CeilingText(StatsControl::GetAgentFinalStat(agent, "ATK")));
    text_DEF->SetText(CeilingText(StatsControl::GetAgentFinalStat(agent, "DEF")) + "%");
    text_VITAL->SetText(CeilingText(StatsControl::GetAgentFinalStat(agent, "VITAL")));
}

void CharacterSelect::SelectCharacter(Toggle& toggle) {
    // The toggle's node must be named by the agent's number, so "3" selects agent 3. OnUnlock
    // reads its button's name in the same way.
    const int agent = ToInt(toggle.node->Name());
    if (!toggle.IsOn() || agent == selectedCharacterIndex) return;
    selectedCharacterIndex = agent;
    SetSummary();
    RestartEffect(agent);
}

void CharacterSelect::RestartEffect(int agent) {
    PlayerList[agent]->Get<StackButton>()->anim_FX->RestartFX();
}

Task<> CharacterSelect::OnUnlock(Ref<Node> button) {
    DBHelper& data = *SDB::dbHelper;
    const int agent = ToInt(button->Name());
    const Tables tables{Table::AGENT, Table::INVEN};
    // The unlock is checked after the load, so an agent that the stored tables already show as
    // unlocked is not paid for again.
    if (!co_await data.LoadOrReport(tables) || data.GetAgentUnlock(agent)) co_return;
    if (!PayOrRefuse(data.dicPlayableInfo[agent]->characterOriginalData.resourcesDatas)) co_return;
    data.SetAgentUnlock(agent);
    data.SetSelectedAgentIndex(agent);
    SDB::GM->AddDicAgent(agent);  // at once, since a refresh during the save already shows the selected agent

    // The sound needs a successful save, while the effect and the refresh follow either way.
    if (co_await data.SaveOrReport(tables) && SDB::SM) SDB::SM->PlaySFX(Sfx::Purchase);
    RestartEffect(agent);
    data.delegateRefreshUI.Fire();
}

void CharacterSelect::ApplySelectedCharacter() {
    DBHelper& data = *SDB::dbHelper;
    // Leaving the screen with the same agent ends here, without a refresh or a write.
    if (data.GetSelectedAgentIndex() == selectedCharacterIndex) return;
    data.SetSelectedAgentIndex(selectedCharacterIndex);
    // The refresh does not wait for the stored write, which is only started after it, so the
    // screens change at once.
    data.delegateRefreshUI.Fire();
    data.SetSelectedAgentIndexAsync(selectedCharacterIndex);
}
