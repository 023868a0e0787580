#pragma once

#include <atomic>
#include <string>

#include "base/Math.h"
#include "base/Random.h"
#include "engine/scene/Ref.h"
#include "game/core/hub/Ids.h"
#include "game/core/hub/MissionIds.h"
#include "game/core/hub/StageKinds.h"
#include "game/core/hub/Table.h"

class BackendManager;
class BDB;
class CameraShaker;
class DBHelper;
class GameManager;
class NavAgent;
class OPControl;
class PopControl;
class SoundManager;
class StackPanel;
class Text;
class TimeScaler;
class ToastControl;
class UIManager;
class VibrateManager;
struct StageInfo;

// The one place through which the game's parts reach each other: the managers, the stage being played, the choices that
// must survive a change of scene, and the few rules that everybody shares. Include a manager's own header to use it.
class SDB {
public:
    using StageGroup = ::StageGroup;
    using StageType = ::StageType;
    using MissionType = SubMissionType;

    // ---- What server operations answer
    static constexpr const char* success = "!suc";
    static constexpr const char* error = "!err";
    static constexpr const char* error_Duplicate = "!err_dup";

    static constexpr int energyBase = 49;
    static constexpr int energyRegenTime = 180;  // seconds per point
    static constexpr int maxSCLV = 25;
    static constexpr int maxRANK = 4;
    static constexpr int maxAgentLV = 100;
    static constexpr int maxChapter = 5;
    static constexpr int periodTS = 14400;  // seconds that a time sale lasts
    static constexpr float vitalQuadOutlineWidth = 0.06f;
    static constexpr float CenterY = 1.5f;  // of effects, above a fighter's feet

    // ---- The store's product ids
    static constexpr const char *IAP_Sub30 = "zorss30", *IAP_Con30 = "zorc30", *IAP_Sub7 = "zorss7",
                                *IAP_Con7 = "zorc7";
    static constexpr const char *IAP_ID0 = "zor70", *IAP_ID1 = "zor420", *IAP_ID2 = "zor910", *IAP_ID3 = "zor2730";
    static constexpr const char *IAP_ID4 = "zor4550", *IAP_ID5 = "zor9100", *IAP_Pack0 = "zorp0";

    // ---- Colours of the equipment grades and of an enemy's vital bar
    static constexpr Color color0 = Color::FromBytes(140, 140, 140), color1 = Color::FromBytes(216, 111, 57);
    static constexpr Color color2 = Color::FromBytes(206, 210, 246), color3 = Color::FromBytes(254, 201, 59);
    static constexpr Color color4 = Color::FromBytes(17, 196, 255), color5 = Color::FromBytes(240, 42, 70);
    static constexpr Color color6 = Color::FromBytes(255, 90, 210), color7 = {}, color8 = {};
    static constexpr Color gradeColors[] = {color0, color1, color2, color3, color4, color5, color6, color7, color8};
    static constexpr Color color_Enemy_High = Color::FromBytes(255, 80, 80);
    static constexpr Color color_Enemy_Med = Color::FromBytes(255, 40, 40);
    static constexpr Color color_Enemy_Low = Color::FromBytes(230, 0, 0);

    // ---- The managers. One that the scene lacks is empty.
    static inline Ref<DBHelper> dbHelper;
    static inline Ref<GameManager> GM;
    static inline Ref<UIManager> UM;
    static inline Ref<OPControl> OP;
    static inline Ref<TimeScaler> TS;
    static inline Ref<SoundManager> SM;
    static inline Ref<VibrateManager> VM;
    static inline Ref<BackendManager> BM;
    static inline Ref<StackPanel> SP;
    static inline Ref<ToastControl> TOS;
    static inline Ref<PopControl> POP;
    static inline Ref<CameraShaker> cameraShaker;

    // Looks every manager up again; each scene does so as it is created.
    static void InitSingleton();
    // Puts every field back to its value at launch.
    static void Reset();

    // ---- The account
    static inline std::string inDate;  // the account's code
    static inline std::string nick;
    static inline bool isChangeNick = false;
    static inline std::atomic<bool> isErr = false;  // the login has expired
    static inline bool isCombat = false;
    // A ticket was used from the inventory, so the battle menu points at its entry once.
    static inline bool isGuideTraining = false;
    static inline bool isGuideEvent = false;

    // ---- The tables. Entry i of bdbList is the record of entry i of tableList.
    static const Tables publicTableList;
    static const Tables tableList;
    static List<BDB> bdbList;

    // Empties every row, for logging out.
    static void ResetBDB();

    // ---- The stage
    static inline int SavedStoryChapter = 0, SavedStoryStage = 0, SavedStoryMode = 0;
    static inline std::string SavedStageKey;
    static inline int SavedStageMapIndex = 0, SavedStageGrade = 0;
    static inline int SavedSCMapIndex = 0, SavedSCGrade = 0;
    static inline int SavedIndexWheel = 0, SavedIndexTrack = 0;  // positions among this week's maps
    static inline int LoadSceneIndex = 0;                        // what the loading scene opens next
    static inline StageGroup stageGroup = StageGroup::STORY;
    static inline StageType stageType = StageType::SC;
    static const StageInfo* cStageInfo;  // never null

    // The record is not copied, so it must outlive the run.
    static void SetStageInfo(StageGroup group, StageType type, const StageInfo& info);
    static void SetSavedSCStageGrade(int grade) { SavedSCGrade = grade; }
    static void SetSavedSCStageGrade(const std::string& grade);
    static void BackToMainScene();
    static int GetActiveSceneIndex();

    // ---- The current stage's enemies, scaled by its type
    static int GetEnemyLV();
    static int GetEnemyRank(bool isEnemyAI);
    static int GetEnemySkillLV();
    static int GetEnemyQty();
    static int GetMapIndex();
    // For a position in the stage's LoadEnemyList: the id to spawn, and the id to make a pool of.
    static std::string GetEnemyIndexString(int position);
    static int GetEnemyIndexForCreatePool(int position);

    // ---- Texts in the current language. A missing key gives an empty text; a widget also gets the language's font.
    static std::string GetLang(const std::string& key);
    static std::string GetLangWithUIText(const std::string& key, Ref<Text> text);
    // The form of the text that goes with this count: "1 day", "7 days".
    static std::string GetLangCount(const std::string& key, int count);
    static std::string GetItemTitle(int index);
    static std::string GetItemTitle(int index, Ref<Text> text);
    static std::string GetItemDesc(int index);
    static std::string GetItemDesc(int index, Ref<Text> text);
    static std::string GetSubMissionString(MissionType type, float value);

    // Shows or hides the waiting panel, in a scene that has one.
    static void ActiveSyncPanel(bool isActive);
    // Levels 0 to 3 shake the camera and the phone; any other does nothing.
    static void ShakeCamera(int level);
    // The equipment tier that goes with an agent's rank.
    static int ConvertRankToEquipRank(int rank) { return rank == 0 ? 0 : rank < 3 ? 1 : 2; }
    // Whether the agent is active and stands on the mesh.
    static bool CheckNavMesh(Ref<NavAgent> agent);

    template <class T>
    static void ShuffleList(List<T>& list) {
        for (int swaps = list.Count(); swaps > 0; --swaps) {
            const int first = Random::Below(list.Count());
            std::swap(list[first], list[Random::Below(list.Count())]);
        }
    }
};
