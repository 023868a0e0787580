/*
 * Holds the state that the game's parts share: handles to the managers, the chosen stage and the
 * records of each private table. InitSingleton fills the handles, and several methods accept that
 * some are still empty. Reset returns the saved choices and records to their starting values.
 */
#include "game/core/hub/SDB.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/CameraShaker.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/combat/actor/FlagControl.h"
#include "game/combat/player/Player.h"
#include "game/core/services/OPControl.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TimeScaler.h"
#include "game/core/services/VibrateManager.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/StackPanel.h"
#include "game/core/ui/ToastControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/records/BDB.h"
#include "game/hub/UIManager.h"
#include "game/hub/widgets/SyncPanel.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"

namespace {

// Lets cStageInfo point to a real object even when no stage is chosen.
const StageInfo NoStage;

Tables PrivateTableNames() {
    Tables names;
    // Counts up to and including WEEKRANKING, so a table added after it would get no record.
    for (int table = 0; table <= static_cast<int>(TableList::WEEKRANKING); ++table)
        names.emplace_back(EnumName(static_cast<TableList>(table)));
    return names;
}

bool IsPlayerFighting() {
    return SDB::GM && SDB::GM->currentPlayer && SDB::GM->currentPlayer->FC->isActive && !SDB::GM->LM->isClear;
}

}  // namespace

const Tables SDB::publicTableList{"PublicData"};
const Tables SDB::tableList = PrivateTableNames();
// Must stay below tableList, whose names it copies: statics in one source file are initialised in
// the order of their definitions.
List<BDB> SDB::bdbList(tableList.begin(), tableList.end());
const StageInfo* SDB::cStageInfo = &NoStage;

void SDB::InitSingleton() {
    dbHelper = DBHelper::Instance();
    GM = GameManager::Instance();
    UM = UIManager::Instance();
    OP = OPControl::Instance();
    TS = TimeScaler::Instance();
    SM = SoundManager::Instance();
    VM = VibrateManager::Instance();
    BM = BackendManager::Instance();
    SP = StackPanel::Instance();
    TOS = ToastControl::Instance();
    POP = PopControl::Instance();
    cameraShaker = InstanceOf<CameraShaker>();
}

// The managers need no resetting: their handles emptied with the last game.
void SDB::Reset() {
    inDate = nick = SavedStageKey = "";
    isErr = isChangeNick = isCombat = isGuideTraining = isGuideEvent = false;
    SavedStoryChapter = SavedStoryStage = SavedStoryMode = 0;
    SavedStageMapIndex = SavedStageGrade = SavedSCMapIndex = SavedSCGrade = 0;
    SavedIndexWheel = SavedIndexTrack = LoadSceneIndex = 0;
    // Also drops the pointer to the previous stage's info.
    SetStageInfo(StageGroup::STORY, StageType::SC, NoStage);
    ResetBDB();
}

void SDB::ResetBDB() {
    for (BDB& record : bdbList) record.ResetDic();
    // The helper may be missing when a reset comes before InitSingleton.
    if (dbHelper) dbHelper->ForgetFailedSaves();
}

void SDB::SetStageInfo(StageGroup group, StageType type, const StageInfo& info) {
    stageGroup = group;
    stageType = type;
    // Stores the address and not a copy, so the info must live for as long as it is the current
    // stage. A temporary would leave the pointer dangling.
    cStageInfo = &info;
}

void SDB::SetSavedSCStageGrade(const std::string& grade) {
    SavedSCGrade = ToInt(grade);
}

void SDB::BackToMainScene() {
    dbHelper->LoadInitStageInfo();
    Scene::Load(SceneIndex::Loading);
}

int SDB::GetActiveSceneIndex() {
    return Scene::CurrentIndex();
}

void SDB::ActiveSyncPanel(bool isActive) {
    if (!UM || !UM->syncPanel) return;
    // The panel's image is solid except while an active player is in a stage that isn't cleared
    // yet.
    UM->syncPanel->img->Get<Widget>()->SetSolid(!IsPlayerFighting());
    UM->syncPanel->node->SetShown(isActive);
}

void SDB::ShakeCamera(int level) {
    // A level outside the presets does nothing at all. Level 0 vibrates lightly and every higher
    // one strongly, and either effect still works when the other's manager is missing.
    if (level < 0 || level > static_cast<int>(ShakePreset::Explosion)) return;
    if (VM) VM->VibrateWithType(level == 0 ? Vibration::Light : Vibration::Strong);
    if (cameraShaker) cameraShaker->Shake(static_cast<ShakePreset>(level));
}

bool SDB::CheckNavMesh(Ref<NavAgent> agent) {
    // The order matters: a missing agent gives false before anything is asked of it.
    return agent && agent->IsActive() && agent->IsOnMesh();
}
