/*
 * Shows the simulation menu and turns the chosen map tab and grade row into the loaded stage.
 * Opening the menu fills it from the facility's level; Map then stores the chosen map and rebuilds
 * the rows, and SCRank loads the stage and generates its map. The screen and the start button both
 * read the shared SDB::cStageInfo, so a stage must be loaded before either is used. The refresh
 * delegate ties these steps together, as it redraws the profile and the energy cost after each
 * choice.
 */
#include "game/hub/simulation/SimulationSetting.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/actor/FlagControl.h"
#include "game/combat/player/Player.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/simulation/Entity_SC_Rank.h"
#include "game/hub/top/UITOP.h"
#include "game/run/GameManager.h"
#include "game/run/arena/MapGenerator.h"
#include "game/shop/agents/Entity_Resource.h"

REGISTER_CLASS(SimulationSetting);

namespace {

constexpr const char* StageKey = "SC";
constexpr int MapCount = 5;

}  // namespace

void SimulationSetting::Describe(Schema<SimulationSetting>& schema) {
    using S = SimulationSetting;
    schema.Extends<UI>()
        .Field("scrollRectTap", &S::scrollRectTap)
        .Field("scrollRectRank", &S::scrollRectRank)
        .Field("toggle_MapList", &S::toggle_MapList)
        .Field("EntityRankList", &S::EntityRankList)
        .Field("Button_SC_Start", &S::Button_SC_Start)
        .Field("button_Upgrade", &S::button_Upgrade)
        .Field("img_Profile", &S::img_Profile)
        .Field("text_LV", &S::text_LV)
        .Field("text_Upgrade", &S::text_Upgrade)
        .Field("text_EnergyCost", &S::text_EnergyCost)
        .Field("ResourceList", &S::ResourceList)
        .Operation("Map", &S::Map)
        .Operation("SCRank", &S::SCRank)
        .Operation("StartSimulation", &S::StartSimulation)
        .Operation("UpgradeBegin", &S::UpgradeBegin)
        .Operation("IF_EndEdit", &S::IF_EndEdit);
}

const StageInfo& SimulationSetting::StageOf(int map, int grade) {
    return SDB::dbHelper->dicStageInfo.At(DBHelper::MakeStageLoadKey(StageKey, map))->stageInfoList[grade];
}

// Turns the level back into a map and a grade, the inverse of 1 + map + 5 x grade. At level 7 it
// gives map 2 and grade 1, which open at level 8. Callers check that the level is below the
// maximum first, as the grade would otherwise run past the list.
const StageInfo& SimulationSetting::NextStage() {
    const int level = SDB::dbHelper->GetSCLV();
    return StageOf(level % MapCount, level / MapCount);
}

void SimulationSetting::OnCreate() {
    SDB::dbHelper->delegateRefreshUI.Add(this, [this] { SetSimulationProfile(); });
}

void SimulationSetting::OnShow() {
    InitSimulationSetting();
    SetScrollPosition();
    anim->SetTrigger("RANK_SHOW");
    PointIfDue({GuideMission::Simulation}, Pointer::StartSimulation, Button_SC_Start->node);
}

void SimulationSetting::OnDestroy() {
    // The shared pointer may refer to this menu's own alteredStage, which dies with the menu, so
    // another stage is loaded in its place. The data helper may already be gone by then, hence the
    // second test.
    if (SDB::cStageInfo == &alteredStage && SDB::dbHelper) SDB::dbHelper->LoadInitStageInfo();
}

void SimulationSetting::InitSimulationSetting() {
    SetSimulationProfile();
    SetSimulationLV();
    SetResources();
    // SetMap goes before SetSCRank, because the rows are read from the stored map index, which the
    // tab's handler writes.
    SetMap();
    SetSCRank();
}

void SimulationSetting::SetSimulationProfile() {
    img_Profile->SetPicture(SDB::dbHelper->GetSelectedAgentData().icon_ProfileFull);
    text_EnergyCost->SetText(AmountLabel(SDB::cStageInfo->energyCost));
    // Undoes the disabling that StartSimulation does when the energy is negative, so each refresh
    // lets the player try again.
    Button_SC_Start->SetInteractable(true);
}

// The stored map may be one that another account on this device had opened.
void SimulationSetting::SetMap() {
    const int level = SDB::dbHelper->GetSCLV();
    // A map opens with its grade 0, at level 1 + map. At level 3, maps 0 to 2 can be chosen, and a
    // stored map 4 falls back to map 0.
    for (int map = 0; map < toggle_MapList.Count(); ++map) toggle_MapList[map]->SetInteractable(map < level);
    toggle_MapList[SDB::SavedSCMapIndex < level ? SDB::SavedSCMapIndex : 0]->SetOn(true);
}

void SimulationSetting::SetSCRank() {
    const int map = SDB::SavedSCMapIndex;
    // Each grade needs five levels more than the one before: map 2 opens its grade 0 at level 3
    // and its grade 1 at level 8.
    const auto isOpen = [&](int grade) { return SDB::dbHelper->GetSCLV() >= 1 + map + MapCount * grade; };
    for (int grade = 0; grade < EntityRankList.Count(); ++grade) {
        EntityRankList[grade]->SetSCEntity(StageOf(map, grade));
        EntityRankList[grade]->SetOpen(isOpen(grade));
    }
    // The stored grade may be closed on this map though it was open on another, so grade 0 is
    // chosen then.
    EntityRankList[isOpen(SDB::SavedSCGrade) ? SDB::SavedSCGrade : 0]->Get<Toggle>()->SetOn(true);
}

void SimulationSetting::SetScrollPosition() {
    for (const Ref<Toggle>& tab : toggle_MapList)
        if (tab->IsOn()) scrollRectTap->Reveal(*tab->Get<Widget>());
    for (const Ref<Entity_SC_Rank>& row : EntityRankList)
        if (row->Get<Toggle>()->IsOn()) scrollRectRank->Reveal(*row->Get<Widget>());
}

void SimulationSetting::Map(Toggle& tab) {
    // The tab that is switched off is ignored, so that only the newly chosen one is stored.
    if (!tab.IsOn()) return;
    SDB::SavedSCMapIndex = ToInt(tab.node->Name());
    // All rows are switched off first, so that switching one on in SetSCRank is a change even when
    // the grade stays the same. Without it the stage of the previous map could stay loaded.
    for (const Ref<Entity_SC_Rank>& row : EntityRankList) row->Get<Toggle>()->SetOn(false);
    SetSCRank();
    anim->SetTrigger("RANK_SHOW");
}

void SimulationSetting::SCRank(Toggle& row) {
    if (row.IsOn()) {
        SDB::dbHelper->LoadStageInfo(StageKey, SDB::SavedSCMapIndex, ToInt(row.node->Name()));
        SDB::GM->MG->MapGenerateRuntime();
    }
    // Runs after the stage is loaded, so that SetSimulationProfile shows the new stage's energy
    // cost.
    SDB::dbHelper->delegateRefreshUI.Fire();
}

void SimulationSetting::StartSimulation() {
    SDB::dbHelper->SetScreenNeverSleep(SDB::GM->currentPlayer->FC->isAuto);
    const int energy = SDB::dbHelper->GetAccountEnergy();
    // A negative energy is no usable amount, so the button is disabled until the next refresh.
    // With a cost of 5, an energy of 4 leads to the energy item and 5 starts the combat.
    if (energy < 0)
        Button_SC_Start->SetInteractable(false);
    else if (energy < SDB::cStageInfo->energyCost)
        SDB::UM->UITop->CheckEnergyItem();
    else
        SDB::UM->StartCombat();
}

void SimulationSetting::IF_EndEdit(int enemyCount) {
    // Works on a copy, so that the stage's record keeps its own number of enemies. The copy is a
    // member because the shared stage pointer may refer to it after this call; OnDestroy ends
    // that.
    alteredStage = *SDB::cStageInfo;
    alteredStage.LoadEnemyQty = enemyCount;
    SDB::SetStageInfo(SDB::stageGroup, SDB::stageType, alteredStage);
}
