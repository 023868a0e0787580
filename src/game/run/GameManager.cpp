// The agents, and the building and tearing down of a run.
#include "game/run/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/TargetGroup.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/player/Player.h"
#include "game/combat/skills/MotionTrail.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/services/LanguageControl.h"
#include "game/core/services/OPControl.h"
#include "game/data/ads/AdsManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/top/UITOP.h"
#include "game/run/LogManager.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/camera/CMControl.h"
#include "game/run/camera/CenterControl.h"

REGISTER_CLASS(GameManager);

namespace {

constexpr float PlayerWeight = 1;
constexpr float PlayerRadius = 1;

constexpr int BossPoolSize = 2;
constexpr int EffectPoolSize = 10;
constexpr int PlayerDeathPoolSize = 3;
// Against a hundred enemies.
constexpr int SwarmHitPoolSize = 30;
constexpr int SwarmEffectPoolSize = 50;
constexpr int SwarmRareEffectPoolSize = 5;

// An agent may have no current weapon, in which case nothing is shown.
void ShowWeapon(const Player& player) {
    if (player.EC->currentWeapon) player.EC->currentWeapon->node->Show();
}

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("CMC", &GameManager::CMC)
        .Field("vitalQuad", &GameManager::vitalQuad)
        .Field("PS_Hit", &GameManager::PS_Hit)
        .Field("PS_SpawnEffect", &GameManager::PS_SpawnEffect)
        .Field("PS_Death_Red", &GameManager::PS_Death_Red)
        .Field("PS_Death_Blue", &GameManager::PS_Death_Blue)
        .Field("PS_Death_Yellow", &GameManager::PS_Death_Yellow)
        .Field("PS_Mesh", &GameManager::PS_Mesh)
        .Field("MT_Player", &GameManager::MT_Player)
        .Field("MT_Enemy", &GameManager::MT_Enemy)
        .Field("Profile999", &GameManager::Profile999)
        .Field("Profile_X", &GameManager::Profile_X)
        .Field("Profile_NIX", &GameManager::Profile_NIX)
        .Field("Profile_TED", &GameManager::Profile_TED)
        .Field("Profile_ARI", &GameManager::Profile_ARI)
        .Field("Profile_XIS", &GameManager::Profile_XIS)
        .Field("Profile_RINA", &GameManager::Profile_RINA)
        .Field("Profile_SELIN", &GameManager::Profile_SELIN)
        .Field("Profile_EVAN", &GameManager::Profile_EVAN)
        .Field("Profile_EDWIN", &GameManager::Profile_EDWIN)
        .Field("Profile_Ai", &GameManager::Profile_Ai)
        .Field("Profile_LUX", &GameManager::Profile_LUX)
        .Field("Profile_MEGA", &GameManager::Profile_MEGA)
        .Operation("CheckDistance", &GameManager::CheckDistance)
        .Operation("ForceToEquipmentUpgrade", &GameManager::ForceToEquipmentUpgrade);
}

void GameManager::OnCreate() {
    // This comes first because the lines below reach the database through SDB. InitDicAgent comes
    // last because PutOnStage adds the agent to targetGroup.
    SDB::InitSingleton();
    SDB::dbHelper->LC->InitLC();
    targetGroup = node->GetInChildren<TargetGroup>();
    MG = MapGenerator::Instance();
    LM = LogManager::Instance();
    CC = CenterControl::Instance();
    ADS = AdsManager::Instance();
    mgControl = Get<MGControl>();
    InitDicAgent();
}

void GameManager::InitDicAgent() {
    const int selected = SDB::dbHelper->GetSelectedAgentIndex();
    // The stage scene creates the selected agent alone. Elsewhere every unlocked agent is made
    // ready, so that ChageCharacter can swap between them.
    if (SDB::GetActiveSceneIndex() != SceneIndex::Stage) {
        for (const auto& agent : SDB::dbHelper->soPlayableInfo)
            if (SDB::dbHelper->GetAgentUnlock(agent->index)) AddDicAgent(agent->index);
    }
    // Adding the selected agent again does no harm, as AddDicAgent skips one it has. This call is
    // what covers the stage scene, and a selected agent that is not unlocked.
    AddDicAgent(selected);
    PutOnStage(dicAgentPrefab.At(selected));
}

// An agent stays hidden, and so uncreated, until it is the selected one: that is whose level and equipment it reads.
void GameManager::AddDicAgent(int indexAgent) {
    if (dicAgentPrefab.Contains(indexAgent)) return;
    dicAgentPrefab[indexAgent] = SDB::dbHelper->dicPlayableInfo.At(indexAgent)->Prefab3D.CreateHidden(node);
}

void GameManager::ChageCharacter() {
    // The selected agent must already be in the dictionary: one unlocked after InitDicAgent needs
    // AddDicAgent first.
    const Ref<Node> selected = dicAgentPrefab.At(SDB::dbHelper->GetSelectedAgentIndex());
    if (selected == currentPlayer->node) return;
    currentPlayer->node->Hide();
    // The old agent has to leave the camera's group before PutOnStage overwrites currentPlayer.
    targetGroup->Remove(currentPlayer->node);
    PutOnStage(selected);
    ShowWeapon(*currentPlayer);
}

void GameManager::PutOnStage(Ref<Node> agent) {
    // currentPlayer is set before the agent is shown, so code that runs as it appears already
    // finds itself current.
    currentPlayer = agent->Get<Player>();
    targetGroup->Add(agent, PlayerWeight, PlayerRadius);
    agent->Show();
}

bool GameManager::CheckCurrentPlayerisMelee() const {
    return currentPlayer->HasMeleeWeapon();
}

DamagedType GameManager::ConvertIndexToType(int indexElement) {
    // Anything outside the range from Fire to Water counts as NORMAL. Inside it the offset from
    // Fire is carried over, so Fire + 1 becomes FIRE + 1; both enums must keep their elements in
    // the same order.
    if (indexElement < Element::Fire || indexElement > Element::Water) return DamagedType::NORMAL;
    return static_cast<DamagedType>(static_cast<int>(DamagedType::FIRE) + indexElement - Element::Fire);
}

void GameManager::SetPlayerRadius(float radius) {
    // The radius belongs to the current agent's entry in the group. After a swap the new agent
    // starts again with PlayerRadius.
    targetGroup->SetRadius(currentPlayer->node, radius);
}

Task<> GameManager::ForceToEquipmentUpgrade(int characterIndex) {
    constexpr int TierCount = 3;
    DBHelper& db = *SDB::dbHelper;
    // GetEquipmentKey takes no agent, so the selection must be finished before the keys are made.
    co_await db.SetSelectedAgentIndexAsync(characterIndex);
    for (int slot = 0; slot < EquipSlot::Count; ++slot)
        for (int tier = 0; tier < TierCount; ++tier)
            db.SetEquipmentStatus(db.GetEquipmentKey(slot, tier), EquipStatus::Developed + tier + 1);
}

// StartSC has built the run by now; this step only switches on the player's control and its vital
// bar, and InGameEnd switches both off again.
void GameManager::InGamePlay() {
    currentPlayer->FC->isActive = true;
    currentPlayer->cVitalQuad->node->Show();
}

void GameManager::InGameEnd() {
    currentPlayer->FC->isActive = false;
    currentPlayer->cVitalQuad->node->Hide();
    EndSC();
}

void GameManager::StartSC() {
    hasEnded = false;
    // GrantRewards charges for rewardWave less paidWaves, so a count left over from an earlier run
    // would charge too little.
    paidWaves = 0;
    LM->StartLog();
    currentPlayer->anim->Rebind();
    ShowWeapon(*currentPlayer);
    // The pools of the last run go first, since the next stage may bring other enemies and need
    // other sizes.
    SDB::OP->DestroyAllPools();
    CreateEnemyPools();
    CreateEffectPools();
    BeginCombatUI();
    MG->ShowMap();
    // Set last: IsSpawning depends on it, so no wave passes that check before the pools and the
    // map are there.
    isPlay = true;
}

void GameManager::CreateEnemyPools() {
    const StageInfo& stage = *SDB::cStageInfo;
    for (int slot = 0; slot < stage.LoadEnemyList.Count(); ++slot) {
        // Common enemies are pooled under their id as text, the strong enemy and the bosses under
        // their template's name. Spawning has to ask with the same keys.
        const int id = SDB::GetEnemyIndexForCreatePool(slot);
        SDB::OP->CreatePool(ToText(id), SDB::dbHelper->dicEnemyInfo.At(id)->Prefab3D, stage.LoadEnemyPoolQty);
    }
    if (stage.StrongEnemy) SDB::OP->CreatePool(stage.StrongEnemy.Name(), stage.StrongEnemy, stage.LoadEnemyPoolQty);
    for (const Template& boss : stage.BossList) SDB::OP->CreatePool(boss.Name(), boss, BossPoolSize);
}

void GameManager::CreateEffectPools() {
    const auto share = [](const Template& effect, int sizeInSwarm) {
        // In an ON100 stage the hit effect gets 30 instances, in any other 10.
        SDB::OP->ShareReusePool(effect, SDB::stageType == StageType::ON100 ? sizeInSwarm : EffectPoolSize);
    };
    share(PS_Hit, SwarmHitPoolSize);
    share(PS_SpawnEffect, SwarmEffectPoolSize);
    // The player's own death effect keeps its small pool whatever the stage type.
    SDB::OP->ShareReusePool(PS_Death_Red, PlayerDeathPoolSize);
    share(PS_Death_Blue, SwarmEffectPoolSize);
    share(PS_Death_Yellow, SwarmEffectPoolSize);
    for (int index = 0; index < PS_Mesh.Count(); ++index) {
        // PS_Mesh starts at fire, so index 2 stands for Fire + 2. In an ON100 stage the effect of
        // the player's element gets 50 instances and each other element 5; elsewhere all get 10.
        // The element is read once, as the pools are made.
        const bool isPlayers = Element::Fire + index == currentPlayer->SC->indexElement;
        share(PS_Mesh[index], isPlayers ? SwarmEffectPoolSize : SwarmRareEffectPoolSize);
    }
}

void GameManager::EndSC() {
    // Both flags change before the teardown, so that IsSpawning already answers no while it runs.
    isPlay = false;
    hasEnded = true;
    if (currentPlayer->IsInSecondForm()) currentPlayer->Skill0();
    currentPlayer->ResetCombat();
    EndCombatUI();
    MG->HideMap();
    // Routines and delayed calls stop before the pools are emptied of active objects; a spawn
    // still waiting could otherwise bring an enemy back afterwards.
    StopAllRoutines();
    CancelAllCalls();
    SDB::OP->InactiveAll();
    mgControl->affectedList.clear();
    LM->EndLog();
    ClearAliveEnemy();
    // Fired last, so that listeners read the state after the run has been torn down.
    SDB::dbHelper->delegateRefreshUI.Fire();
}

void GameManager::BeginCombatUI() {
    const UIManager& ui = *SDB::UM;
    // These controls are optional: each is checked, so a scene without them can still play a run.
    if (ui.Button_Interaction) ui.Button_Interaction->Hide();
    if (ui.Button_Ads) ui.Button_Ads->Hide();
    if (ui.UITop) ui.UITop->HideToggles();
}

void GameManager::EndCombatUI() {
    UIManager& ui = *SDB::UM;
    ui.InitSkillCooldown();
    if (ui.Button_Interaction) ui.Button_Interaction->Show();
    // The ads button is not shown again here as the interaction button is; the ads manager is
    // asked to restart its count instead.
    if (ui.Button_Ads) ADS->ReCountTime(AdKind::Credits);
    if (ui.UITop) ui.UITop->ShowToggles();
}
