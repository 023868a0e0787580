#pragma once

#include <memory>
#include <optional>

#include "base/DateTime.h"
#include "base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/records/SO_Map.h"
#include "game/core/records/SO_Mission.h"
#include "game/core/records/SO_RankingReward.h"
#include "game/core/records/SO_Resources.h"
#include "game/core/records/SO_Skill.h"
#include "game/core/records/SO_StageInfo.h"
#include "game/data/gateway/PostInfo.h"
#include "game/data/records/Row.h"

class LanguageControl;
class LegendData;
class LivingEntity;
namespace device {
struct Product;
}

// The one road to the player's data and to the static records. It lives through every scene, so a save that must finish
// belongs here. Each section below has a source file of its own.
//
// Operations change the rows in memory only, unless they return a task or their name ends in Sync. A screen that
// changes something loads its tables, changes them, saves the same tables and fires delegateRefreshUI:
//
//     if (!co_await db->LoadOrReport(tables)) co_return;
//     if (!db->UpdateCredit(-price)) co_return;
//     co_await db->SaveOrReport(tables);
//     db->delegateRefreshUI.Fire();
class DBHelper : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Schema<DBHelper>& schema);
    static Ref<DBHelper> Instance() { return InstanceOf<DBHelper>(); }

    DBHelper();
    ~DBHelper() override;

    // ---- Static records, complete once this is created

    List<const SO_Resources*> soResources;
    List<const SO_CharacterInfo*> soPlayableInfo;  // by agent
    List<const SO_Skill*> soSkill;                 // at agent x 5 + type
    RecordIndex<int, SO_Resources> dicResources;
    RecordIndex<int, SO_Equipment> dicEquipment;
    RecordIndex<int, SO_CharacterInfo> dicPlayableInfo, dicEnemyInfo;
    RecordIndex<int, SO_Map> dicMap;
    RecordIndex<std::string, SO_Skill> listDicSkill;
    List<RecordIndex<std::string, Mission>> listDicMission;  // by group, then by GetMissionKey
    RecordIndex<std::string, SO_StageInfo> dicStoryInfo, dicStageInfo;
    RecordIndex<std::string, SO_RankingReward> dicRankingReward;

    // ---- Authored in its template

    List<SoundName> BGMList, SFXList;
    List<std::string> FontList;  // English, Korean, Japanese, traditional Chinese, all others
    List<Template> DSList;       // the dialogue scripts by group
    List<Picture> StatsList, GuideRewardIcon, badgeIcon, LeagueIcon;
    List<TextKey> badgeTitle;
    std::string toonShader, dissolveShader, tex_Noise;
    LayerMask layerMask_MG;  // what fire and lightning spread to
    float Duration_Fire = 0, Duration_Nature = 0, Duration_Material = 0, Duration_Lightning = 0, Duration_Water = 0;
    float KB_Duration_Fire = 0, KB_Duration_Nature = 0, KB_Duration_Material = 0, KB_Duration_Lightning = 0,
          KB_Duration_Water = 0;
    int hourDaily = 0;  // added to the local time before its day is taken

    // ---- Shared with the scenes

    Ref<LanguageControl> LC;
    std::unique_ptr<LegendData> legendData;
    bool isTalking = false;     // a story dialogue holds the run's clock
    Event delegateRefreshUI;    // the player's data has changed
    Event delegateRefreshPost;  // a mail was claimed

    // ---- Columns and transactions (DBHelperStorage.cpp)

    // Reading a missing column adds it with the default.
    void SaveDB(const std::string& table, const std::string& column, const std::string& value);
    void SaveDB(const std::string& table, const std::string& column, int value) {
        SaveDB(table, column, ToText(value));
    }
    std::string LoadDB(const std::string& table, const std::string& column, const std::string& fallback);
    int LoadDBtoInt(const std::string& table, const std::string& column, const std::string& fallback);
    float LoadDBtoFloat(const std::string& table, const std::string& column, const std::string& fallback);
    bool LoadDBtoBool(const std::string& table, const std::string& column, const std::string& fallback);
    static bool BoolFromString(const std::string& text) { return text != "0"; }

    // These answer SDB::success or SDB::error. A load leaves alone any row that still waits for its RETRY.
    Task<std::string> TR_LoadAsync(Tables tables);
    Task<std::string> TR_SaveAsync(Tables tables);
    Task<std::string> SaveDBAsync(std::string table, std::string column, std::string value);
    Task<std::string> SaveDBAsyncInt(std::string table, std::string column, int value);
    Task<std::string> SaveDBTableAsync(std::string table);
    Task<std::string> LoadDBTableAsync(std::string table);
    // These answer the nickname in place of SDB::success.
    Task<std::string> LoadNickAsync();
    Task<std::string> SaveNickAsync(std::string nick);

    // A transaction that raises its own failure pop-up, and tells whether it went through.
    Task<bool> LoadOrReport(Tables tables);
    Task<bool> SaveOrReport(Tables tables);
    Task<bool> SaveTableOrReport(std::string table);
    Task<std::string> SaveColumnOrReport(std::string table, std::string column, std::string value);

    // The pop-up of a failed save. RETRY sends every table that has failed since the last one, and then runs the
    // actions.
    void ShowSyncManager(const Tables& tables, Action afterRetry = {});
    void ShowSyncManagerLoadFail();
    void ShowSyncManagerWithAction(Action retry);
    Task<> RetrySync();
    void RestartApplication();
    // For when the rows in memory are about to be dropped.
    void ForgetFailedSaves();

    // A claimed post or coupon whose goods are in memory alone. Each save of the goods' table carries it, and the first
    // that goes through makes the claim; rows dropped unsaved drop it too, so that it can be claimed again. Holding
    // answers false for a post or coupon that is held already, whose goods must not be added twice. An empty claim is
    // one that the server has made already.
    bool HoldClaim(const std::string& claim, const std::string& table);
    bool IsClaimHeld(const std::string& kind, const std::string& id) const;
    List<std::string> ClaimsSavedWith(const Tables& tables) const;
    void SettleClaims(const List<std::string>& claims);

    // Shows the waiting panel until a request is answered.
    template <class T>
    Task<T> WithSyncPanel(Task<T> request) {
        SDB::ActiveSyncPanel(true);
        T answer = co_await request;
        SDB::ActiveSyncPanel(false);
        co_return answer;
    }

    Tables FailedTableList;

    // ---- Settings (DBHelperSettings.cpp). The setters take the column's text: "0", "1" or "2".

    bool GetLowPowerMode();
    void SetLowPowerMode(const std::string& value);
    bool GetCameraEffect();
    void SetCameraEffect(const std::string& value);
    bool GetSpecialEffect();
    void SetSpecialEffect(const std::string& value);
    int GetGraphic();
    void SetGraphic(const std::string& value);
    int GetFPS();
    void SetFPS(const std::string& value);
    bool GetBGM();
    void SetBGM(const std::string& value);
    bool GetSFX();
    void SetSFX(const std::string& value);
    bool GetNotification();
    void SetNotification(bool isOn);
    bool GetVibrate();
    void SetVibrate(const std::string& value);
    Task<std::string> SetSettingTableAsync();
    void InitSound();

    int GetLanguage();
    void SetLanguage(int index);
    static int GetIndexFromLang(const std::string& deviceLanguage);
    // The name of the stored language, or of any, in its own script.
    std::string GetLanguageString();
    static std::string GetLanguageString(int index);
    const std::string& GetFont() const;

    void SetScreenNeverSleep(bool isOn);
    // Shares a picture of the screen without the result panel.
    void Share();

    // ---- Currencies, energy and the account's level (DBHelperWallet.cpp)

    int GetCoin();
    int GetCredit();
    int GetPCoin();
    // A change that would leave less than nothing is refused with a notice, and a gain is announced.
    bool UpdateCoin(int deltaValue);
    bool UpdateCredit(int deltaValue);
    bool UpdatePCoin(int deltaValue);
    // Whichever of those three, or else UpdateItemQty, the resource index calls for.
    bool UpdateResource(int index, int deltaValue, bool isNoti = true);
    // The table that UpdateResource changes.
    static std::string TableOf(int index);
    void RewardCredit(int deltaValue);
    // These know coins, credits and items; the premium coin is no upgrade cost.
    int GetResourceQty(int index);
    bool CheckResource(int index, int qty) { return GetResourceQty(index) >= qty; }
    bool CheckResources(const List<ResourcesData>& price);
    void CostResource(int index, int qty);

    // Each loads, changes and saves by itself, after any other of them that is under way.
    void UpdateCreditSync(int deltaValue) { UpdateCreditSyncWithCB(deltaValue, {}); }
    void UpdateCreditSyncWithCB(int deltaValue, Action action);
    // A coupon's credits, saved with its claim.
    void RedeemCreditSync(int deltaValue, std::string claim);
    void UpdateCoinMissionSync(int deltaValue);
    void UpdateCreditMissionSync(int deltaValue);
    void UpdateItemTimeSync(int index, int deltaQty, bool isNoti);

    int GetAccountLV();
    void SetAccountLV(int value);
    int GetAccountEXP();
    void SetAccountEXP(int value);
    static int GetRequireAccountEXP(int level);
    // The experience earned is also the energy spent.
    void AccountLevelUp(int deltaEXP);
    int GetAccountEnergy();
    int GetAccountMaxEnergy() { return 2 * GetAccountLV() + SDB::energyBase; }
    bool CheckAccountEnergyFull() { return GetAccountEnergy() >= GetAccountMaxEnergy(); }
    void UpdateAccountEnergy(int deltaValue);
    std::string GetAccountLastTime();
    void SetAccountLastTime(const std::string& time);
    // Has the device tell the player when the energy is full again.
    void RegisterLocalNotification();
    // Back in the foreground the player sees the energy; the notice would also go stale as soon as energy is spent.
    void CancelLocalNotification();

    // ---- Inventory (DBHelperInventory.cpp)

    int GetInvenQty(const std::string& key);
    int GetInvenQty(int index) { return GetInvenQty(ToText(index)); }
    bool UpdateItemQty(int index, int deltaQty, bool isNoti);
    void RefreshInvenIndexList(int index, int qty);
    // The indices of the items in stock, separated by commas.
    std::string GetInvenIndexList();
    std::string GetSelectedItemIndexPP();
    void SetSelectedItemIndexPP(const std::string& key);

    // ---- Agents (DBHelperAgents.cpp). The selected agent is the one in play, whom a trial or a team mode may decide.

    int GetSelectedAgentIndex();
    void SetSelectedAgentIndex(int value);
    Task<std::string> SetSelectedAgentIndexAsync(int value);
    bool GetAgentUnlock(int agent);
    void SetAgentUnlock(int agent);
    const CharacterData& GetSelectedAgentData();
    const Picture& GetCurrentProfile() { return GetSelectedAgentData().icon_Profile; }

    int GetSelectedAgentRANK();
    int GetAgentRANK(int agent);
    void RankUpSelectedAgent();
    static std::string GetRANKString(int rank);
    // Whether the player can pay for the agent's unlocking or next rank.
    bool CheckIsAgentRankup(int agent);

    int GetSelectedAgentLV();
    int GetAgentLV(int agent);
    void SetSelectedAgentLV(int value);
    int GetSelectedAgentEXP();
    void SetSelectedAgentEXP(int value);
    static int GetRequireEXP(int level);
    void SelectedAgentLevelUp(int deltaEXP);

    // Empty for a stat that has none.
    Picture GetStatsIcon(const std::string& stat, const std::string& group) const;

    void SetTestAgentLV(int agent, int value);
    void SetAgentRANK(int agent, int value);

    // ---- Equipment (DBHelperEquipment.cpp). Those with Target in their name take any agent.

    static int MakeEquipmentKey(int agent, int slot, int tier) { return agent * 100 + slot * 10 + tier; }
    static int GetTargetEquipmentKey(int agent, int slot, int tier) { return MakeEquipmentKey(agent, slot, tier); }
    static int GetTargetEquipSlotKey(int agent, int slot) { return MakeEquipmentKey(agent, slot, 0); }
    static int GetEquippedRank(int key) { return key % 10; }
    int GetEquipmentKey(int slot, int tier) { return MakeEquipmentKey(GetSelectedAgentIndex(), slot, tier); }
    int GetEquipSlotKey(int slot) { return GetEquipmentKey(slot, 0); }

    int GetEquippedKey(int slot) { return GetTargetEquippedKey(GetSelectedAgentIndex(), slot); }
    int GetTargetEquippedKey(int agent, int slot);
    void SetEquippedKey(int slot, int tier) { TestSetTargetEquippedKey(GetSelectedAgentIndex(), slot, tier); }
    void TestSetTargetEquippedKey(int agent, int slot, int tier);
    int GetEquipmentStatus(int key) { return GetTargetEquipmentStatus(GetSelectedAgentIndex(), key); }
    int GetTargetEquipmentStatus(int agent, int key);
    void SetEquipmentStatus(int key, int value) { TestSetTargetEquipmentStatus(GetSelectedAgentIndex(), key, value); }
    void TestSetTargetEquipmentStatus(int agent, int key, int value);
    int GetEquipmentGrade(int key) { return GetTargetEquipmentGrade(GetSelectedAgentIndex(), key); }
    int GetTargetEquipmentGrade(int agent, int key);

    // Whether the player can pay for a step now; these light the screens' marks.
    bool CheckUpgrade(int agent, int key, const SO_Equipment& record);
    bool CheckDevelopment(const SO_Equipment& record) { return CheckResources(record.ResourcesDev); }
    bool CheckTargetEquip(int agent, int slot, int tier);
    bool CheckEquip(int agent, int slot);
    bool CheckIsAgentEquip(int agent);

    // ---- Skills (DBHelperSkills.cpp). The type is a SkillLine, and the rank picks one of its perks.

    static std::string MakeSkillKey(int agent, int type);
    static std::string MakeSkillRankKey(int agent, int type, int rank);
    std::string GetSkillKey(int type) { return MakeSkillKey(GetSelectedAgentIndex(), type); }
    std::string GetSkillRankKey(int type, int rank) { return MakeSkillRankKey(GetSelectedAgentIndex(), type, rank); }
    // A rank without a perk gives the first one.
    static int ConvertRankToIndex(const SO_Skill& skill, int rank);
    static const SkillData& GetSkillRankData(const SO_Skill& skill, int rank);

    int GetSelectedAgentSkillLV(int type, int rank);
    void UpdateSelectedAgentSkillLV(int type, int rank);
    int GetSelectedAgentTotalSkillLV() { return TestGetTargetAgentTotalSkillLV(GetSelectedAgentIndex()); }
    void UpdateSelectedAgentTotalSkillLV();
    void TestSetTargetSkillLV(int agent, int type, int rank, int value);
    int TestGetTargetAgentTotalSkillLV(int agent);

    // The number by which a fighter's weapon, skill or element works, before any perk of the tower.
    float GetSkillFinalValue(const LivingEntity& entity, int type, int rank);
    std::string GetSkillCurrentValueString(int level, int type, int rank);

    // ---- Missions (DBHelperMissions.cpp); MissionIds.h names the groups, indices and states.

    static std::string GetMissionKey(int index) { return "M" + ToText(index); }
    static std::string GetMissionTable(int group);
    static int GetMissionIndex(int indexBase, int indexTab) { return indexBase + indexTab; }
    static std::string GetMissionStageString(const Mission& mission);
    const Mission& GetMission(int group, int index) const { return *listDicMission[group].At(GetMissionKey(index)); }

    int GetMissionStatus(int group, int index);
    int GetMissionStatusValue(int group, int index);
    void SetMissionStatus(int group, const std::string& key, int value);
    int GetMissionQty(int group, int index);
    void SetMissionQty(int group, int index, int qty);

    // Books progress, and tells whether that completed the mission.
    bool SetStackMissionCompleted(int group, int index, int deltaValue);
    // These two tell whether the mission was still running.
    bool SetMissionCompleted(int group, int index);
    bool SetDailyMissionCompleted(int group, int index, int deltaValue);

    void ResetMission(int group, int index);
    void ResetDailyMission();
    void MissionTableSync(int group);
    // Books a cleared run's missions and story progress, and saves them.
    Task<> CheckClearMission();

    // Whether there is a reward to claim; if so these also light the bottom menu's mark.
    bool CheckCompMission();
    bool CheckCompMissionTab(int tab);
    bool CheckCompGuideTab(int tab) { return CheckCompMissionTab(tab); }
    bool CheckCompGuideMission() { return CheckCompGuideTab(MissionGroup::Guide); }

    // ---- The guide (DBHelperGuide.cpp)

    // The guide mission that is the player's task now, or null.
    const Mission* GetCompGuideMissionIndex();
    int FindCurrentGuideIndex(int group);
    // Whether the tutorial must still point at the task that follows this guide mission.
    bool CheckGuideMissionStatus(int index);

    // For converting the guide progress of an old save.
    int GetOldGuideIndex(int mode);
    void SetOldGuideIndex(int index);
    void SetNewGuideIndex(int mode, int value);
    int GetNowGuideIndex(int chapter, int stage, int mode) const;
    static int GetGuideStageIndex(int stage) { return stage <= 2 ? 3 : stage <= 5 ? 6 : 9; }

    // ---- Story progress and the choice of stage (DBHelperStory.cpp). Each is -1 while nothing is cleared.

    int GetLastStage(int chapter, int mode);
    int GetLastChapter(int mode);
    int GetLastStoryClearIndex(int mode);
    void SetLastStage(int chapter, int stage, int mode);
    void SetLastChapter(int chapter, int mode);
    // The guide mission that this stage completes, or -1.
    int GetClearStoryIndex(int chapter, int stage, int mode) const;
    void NotiStoryClearMissionCompleted(int group, int index);

    // A stage's completed sub-missions are a mask of three bits. Setting it tells whether it was so already.
    int GetSubMission(int chapter, int stage, int mode);
    bool SetSubMission(int chapter, int stage, int mode, int mask);
    static int GetCompSMQty(int mask);
    static int GetIndexCompSM(int mask, int index);
    static bool CheckCompSM(int mask, int index);
    int GetTotalSubMission(int mode);
    void SetTotalSubMission(int mode, int deltaQty);

    static std::string MakeStoryLoadKey(int chapter, int stage);
    static std::string MakeStageLoadKey(const std::string& key, int map);
    // Each makes a stage the current one; only LoadStoryInfo also leaves for it.
    void LoadStoryInfo(int chapter, int stage, int mode);
    void LoadStageInfo(const std::string& key, int map, int grade);
    void LoadInitStageInfo();
    void SaveLastSCSetting(int map, int grade);
    void LoadLastSCSetting();

    // ---- The calendar (DBHelperCalendar.cpp). Times in rows are date texts (DateText.h); seconds count from
    // pivotDate.

    static const DateTime pivotDate;
    DateTime utcDate, localDate;  // the server's time when it was last read
    int week = 0;                 // the day of the week, from Sunday
    int CurrentWeekIndex = 0;     // the map whose element this week has
    bool isResetWeek = false;

    static constexpr int NoServerTime = -1;

    // The minimum date, and NoServerTime, when the server does not answer.
    Task<DateTime> GetServerUTCAsync();
    Task<int> GetTotalSeconds();
    static int GetTotalSecondsFrom(const std::string& time);
    int GetTotalSecondsDiffer(const std::string& time) const;
    static std::string ConvertTimeToString(int seconds);

    // Starts a new day if one has come; true when it is still the same day.
    bool CheckToday();
    int GetDays();
    int SetDays();
    std::string GetLastday();
    void SetLastday(const std::string& time);
    std::string GetRewardTime();
    void SetRewardTime(const std::string& time);
    Task<> TR_TodayTableSync0();
    void TR_TodayTableSync1();
    void TimeTableSync() { SaveTableOrReport(Table::TIME); }

    int GetCurrentWeekIndex() const;
    // The row of chartWeekMapList that "CW" or "CT" plays this week.
    int GetModifiedWeekIndex(const std::string& key) const;
    bool CheckWeekIndex();
    int GetLastWeekIndex();
    void SetLastWeekIndex();
    void ResetWeekData();

    int GetSCLV();
    void UpdateSCLV(int delta);
    bool CheckIsUpgrade();
    void SetIsUpgrade(const std::string& value);
    int GetSCFinishTiem();
    void SetSCFinishTime(int value);
    Task<std::string> SetSCFinishTimeAsync(int value);

    // ---- The weekly team modes (DBHelperTeam.cpp): the wheel "CW" and the track "CT".

    static constexpr int NoAgent = -1;

    int GetTeamWheelMapIndexCount() const { return WeekMaps("CW").Count(); }
    int GetTeamTrackMapIndexCount() const { return WeekMaps("CT").Count(); }
    int GetTeamWheelMapIndex(int position) const { return WeekMaps("CW")[position]; }
    int GetTeamTrackMapIndex(int position) const { return WeekMaps("CT")[position]; }
    int GetTeamWheelAgent(int position) { return PPLoadTeamWheelAgent(GetTeamWheelMapIndex(position)); }
    int GetTeamTrackAgent(int position) { return PPLoadTeamTrackAgent(GetTeamTrackMapIndex(position)); }
    int PPLoadTeamWheelAgent(int map);
    int PPLoadTeamTrackAgent(int map);
    void PPSaveTeamWheelAgent(int map, int agent);
    void PPSaveTeamTrackAgent(int map, int agent);
    int GetTeamTrackEnemyIndex(int map) const;
    void ResetWeekRankingTable();
    void ResetTeamWheelAgent();

    // A map's element, the same counted from fire, and what this week's adds to the index of a fire stone.
    static int ConvertMapToElementIndex(int map);
    static int GetElementIndexFromMapIndex(int map);
    int GetElementStoneIndex() const { return Item::StonesPerElement * GetElementIndexFromMapIndex(CurrentWeekIndex); }

    // ---- What the shop remembers (DBHelperShop.cpp)

    static int GetCatnipStoreAmount() { return 8; }
    static std::string GetCatnipStoreKey(int slot) { return "CatnipStore" + ToText(slot); }
    static std::string GetCatnipStorePurchasedKey(int slot) { return "CatnipStoreFlag" + ToText(slot); }
    // The row of the catnip tab that a slot offers.
    int GetCatnipStoreValue(int slot);
    void InitCatnipStoreList();
    bool CheckCatnipStorePurchased(int slot);
    void SetCatnipStorePurchased(int slot);
    // A refresh that the player asked for, which counts for the day's mission.
    void ResetCatnipStore();
    void ClearCatnipStore();

    // What multiplies the price of a product of the daily shop.
    int GetMissionDailyShop(int group, int index, int fallback);
    void UpdateMissionDailyShop(int group, int index);
    void ResetMissionDailyShop(int group, int index);

    // How often a time sale was bought, and when it started.
    int GetEventTS(int index);
    void UpdateEventTS(int index);
    std::string GetEventTSTime(int index);
    void SetEventTSTime(int index, const std::string& time);

    // When an advert of this kind was last watched.
    std::string GetAdsTime(int kind);
    void SetAdsTime(int kind, const std::string& time);

    // The attendance chart goes round each week. A player is new for the first, which has a chart of its own.
    static constexpr int AttendanceDays = 7;
    bool IsNewPlayer() { return GetDays() <= AttendanceDays; }
    void ClaimDailyReward(int days);
    void ClaimNewUserReward(int days);

    // ---- Trades (DBHelperTrade.cpp)

    enum class Traded { No, Unsaved, Saved };
    // Loads the money and the inventory, lets `exchange` pay and grant, and saves; it may add tables to save, and
    // answers false to call the trade off. Failures are shown to the player. A trade asked for during another, as by
    // a double tap, is not made. The screens are refreshed, unless the outcome is to be a surprise for a while.
    Task<Traded> Trade(Ref<Component> customer, std::function<bool(Tables&)> exchange, bool isSurprise = false);
    bool isTrading = false;

    // ---- Store purchases and subscriptions (DBHelperStore.cpp)

    void OnPurchaseTouch();
    // Grants and saves the goods, and then hides the offer, if one is given. The store is told that the purchase is
    // done only once its goods are on the server; until then it stays owed, and a purchase granted before is not
    // granted again.
    Task<> ProcessPurchase(device::Product product, Ref<Node> offer = {});
    // Grants, one after the other, the purchases that are owed from an earlier run.
    Task<> DeliverUnfinishedPurchases();
    void OnPurchaseFail(const device::Product& product, const std::string& reason);

    // When each subscription ends. Setting "7" or "30" starts one now.
    std::string GetDay7();
    std::string GetDay30();
    void SetDay7(const std::string& dt);
    void SetDay30(const std::string& dt);
    bool CheckExpireSubscription(const std::string& strDT) const;
    void ClaimSubscriptionReward();

    // ---- Charts and draws (DBHelperCharts.cpp)

    List<List<Row>> chartShopList;  // by ShopTab
    List<KVPair> chart7DaysList, chartNewUserList, chartEventSlotList;
    List<List<int>> chartWeekMapList;
    List<Row> chartPackageList;

    Task<std::string> RefreshChartShop();
    Task<std::string> RefreshChart7Days();
    Task<std::string> RefreshChartNewUser();
    Task<std::string> RefreshChartEvent0();
    Task<std::string> RefreshChartWeekMap();
    Task<std::string> RefreshChartPackage();

    // A draw changes no data: its caller pays, grants and saves. A failed one has no result.
    Task<std::optional<KVPair>> Codex();
    Task<std::optional<List<KVPair>>> Codexes();
    Task<std::optional<List<KVPair>>> Slots(bool isEvent);
    // The count of slot draws; SetEvent adds one and answers the new count.
    int GetEvent(bool isEvent);
    int SetEvent(bool isEvent);

    // ---- Mail and rankings (DBHelperRankings.cpp)

    List<PostInfo> postList;
    List<KVPairs> rankTowerList;
    KVPairs myRank{"-1", "-1", -1};
    List<int> teamRankTimeList;  // the seconds of each map of the wheel so far

    Task<> SetRankScore();
    Task<> SaveTeamWheelData();
    Task<> SaveTeamTrackData();
    int GetMyLeague();
    int GetRankScore(const std::string& column);
    int CheckRankScore(const std::string& rankingKey);
    int ConvertScoreForCT(int score);
    int GetWeekRankingBestScore(const std::string& mode, int position);
    int GetWeekRankingBestAgent(const std::string& mode, int position);
    void SetWeekRankingBestScore(const std::string& mode, int position, int value);
    void SetWeekRankingBestAgent(const std::string& mode, int position, int value);

private:
    // A change that loads its first table, and saves all of them.
    struct SelfSavingUpdate {
        Tables tables;
        int index;
        int deltaValue;
        bool isNoti = true;
        Action afterChange = {};
        std::string claim = {};  // held once the change is made
    };

    struct HeldClaim {
        std::string claim;    // as the service wrote it
        std::string subject;  // its kind and id
        std::string table;
    };

    static constexpr const char* notiChannelID = "ZORVEK_NOTI";

    void OnCreate() override;
    void OnStart() override;
    void BuildRegistry();

    void AddToColumn(const std::string& table, const std::string& column, const std::string& fallback, int delta);

    bool GetSoundSetting(const std::string& key);
    void SetSoundSetting(const std::string& key, const std::string& value);
    Routine TakeSSAndShare();

    bool UpdateCurrency(const std::string& column, const std::string& refusalKey, const std::string& gainKey,
                        int deltaValue);
    void QueueUpdate(SelfSavingUpdate update);
    Task<> RunQueuedUpdates();
    Task<> RunUpdate(SelfSavingUpdate update);

    std::string SelectedInfoTable() { return Table::AgentInfo(GetSelectedAgentIndex()); }
    int GetStoryProgressOf(int group);
    void AnnounceMission(int group, const std::string& text);
    void BookStoryClear();
    void BookSpecialClear();
    int GetWeekNumber() const;
    const List<int>& WeekMaps(const std::string& key) const { return chartWeekMapList[GetModifiedWeekIndex(key)]; }
    std::optional<Tables> GrantProduct(const std::string& productId);
    Task<> DeliverPurchase(device::Product product, Ref<Node> offer);
    bool IsGranted(const std::string& transactionId);
    void NoteGranted(const std::string& transactionId);
    List<std::string> purchasesInDelivery;
    void ClaimSubscription(const std::string& column, const std::string& productId, int renewalCredits);

    List<Action> afterRetryActions;
    List<SelfSavingUpdate> queuedUpdates;
    List<SelfSavingUpdate> gainsToRetry;
    List<HeldClaim> heldClaims;
    std::optional<Task<>> updateRunner;
    int notiID = 0;
};
