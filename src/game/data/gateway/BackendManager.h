#pragma once

#include <map>
#include <optional>

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/data/records/Row.h"

namespace backend {
class Chat;
struct Answer;
struct Request;
}  // namespace backend
struct KVPair;
struct KVParam;

// How far the start-up has come.
enum class IntroStatus { STARTUP, INITIALIZED, CHECKUSER, INITBDB, PUBLICTABLE, PRIVATETABLE, BDB, READY };

// The values of the preference "AUTHTYPE".
namespace AuthType {
constexpr int None = 0;
constexpr int Guest = 1;
constexpr int Social = 2;
constexpr int GameServices = 3;
}  // namespace AuthType

// The game's only road to the backend service; it lives across scenes. Call everything on the main thread: an operation
// builds its request at once, lets a worker carry it, and applies the answer on the main thread again. After start-up,
// requests reach the service in the order they were started. Text results are SDB::success or SDB::error.
// The source files are split by duty, as the sections below are.
class BackendManager : public Component {
public:
    using Tables = List<std::string>;
    using Action = std::function<void()>;

    static constexpr const char* KEY_ID = "AUTH0";
    static constexpr const char* KEY_PW = "AUTH1";
    static constexpr const char* KEY_TYPE = "AUTHTYPE";

    static void Describe(Schema<BackendManager>& schema);
    static Ref<BackendManager> Instance() { return InstanceOf<BackendManager>(); }

    BackendManager();
    ~BackendManager() override;

    // ---- Start-up

    void StartUp();
    void ChangeIntroStatus(IntroStatus state, const std::string& text);
    bool CheckIntroStatus(IntroStatus state) const { return stat == state; }
    IntroStatus GetIntroStatus() const { return stat; }
    // The status line that the intro shows.
    void SetLog(const std::string& text) { strLog = text; }
    const std::string& GetLog() const { return strLog; }

    // The start-up's retry pop-up. RETRY runs `retry`, or else RetryStartUp.
    void RetryManager(const std::string& error, Action retry = {});
    void RetryStartUp();
    void CheckNeedRetry();
    // Back to the intro.
    void RestartUp();
    Task<> RestartUpWithLogOut();
    Task<> RestartUpWithSignOut();
    void GoUpdate();
    void ExitApp();

    // ---- Signing in and linking

    int GetAuthType() const;
    int CheckAuthType() const { return GetAuthType(); }
    void SetAuthType(int kind);
    // Sign in with a provider: this links a guest, or at start-up lets a linked player in.
    void Init_Social();
    void Init_GameServices();
    Task<> AuthWithToken(std::string token, std::string provider, int kind);
    void AuthWithGameServicesToken();
    Task<> LogText();

    // ---- Tables

    // A transaction holds at most five tables.
    Task<std::string> TR_GetAsync(Tables tableList);
    Task<std::string> TR_SetAsync(Tables tableList);
    Task<std::string> GetAsyncTable(std::string table);
    Task<std::string> SetAsyncTable(std::string table);
    // The column's value on the server, the fallback when it has none, or SDB::error.
    Task<std::string> GetAsync(std::string table, std::string key, std::string fallback);
    // These change the record only once the server has the value.
    Task<std::string> SetAsync(std::string table, std::string key, std::string value);
    Task<std::string> SetAsyncInt(std::string table, std::string key, int value);
    void DeleteBDB(const std::string& table);
    // The nickname, SDB::error or SDB::error_Duplicate.
    Task<std::string> SetNick(std::string nick);
    // The nickname, "GUEST" or SDB::error.
    Task<std::string> GetNick();

    // ---- Charts, which fill the lists of DBHelper, and draws, which answer nothing when they fail

    Task<std::string> GetChartShop();
    Task<std::string> GetChart7Days();
    Task<std::string> GetChartNewUser();
    Task<std::string> GetChartEventSlot();
    Task<std::string> GetChartWeekMap();
    Task<std::string> GetChartPackage();
    Task<std::optional<List<KVPair>>> GetCodexList();
    Task<std::optional<List<KVPair>>> GetCodexLists();
    Task<std::optional<List<KVPair>>> GetSlotLists(bool isEvent);

    // ---- Mail and coupons

    // Rebuilds DBHelper::postList.
    Task<> GetAdminPost();
    Task<> GetRankingRewardList();
    // By position in DBHelper::postList.
    Task<> ClaimAdminPost(int position) { return ClaimPost(position); }
    Task<> ClaimRankingReward(int position) { return ClaimPost(position); }
    Task<> CheckCoupon(std::string code);

    // ---- Rankings, by the keys "SCORE", "CW" and "CT". The actions run whatever the answer, and a screen that may be
    // gone by then should capture a Ref.

    Task<> UpdateRankingScore(std::string key, int score);
    std::string GetRankingUUID(const std::string& rankingKey) const;
    // Fills DBHelper::rankTowerList.
    Task<> GetRankList(Action action, std::string rankingKey);
    // Fills DBHelper::myRank.
    Task<> GetMyRank(Action action, std::string rankingKey);

    // ---- Chat

    Task<> CheckChat();
    Task<> GetChannelList();
    void JoinChannel(const std::string& channelId);
    void ChangeChannel(int index);
    void LeaveChannel();
    void Chat(const std::string& text);

    bool isChat = false;  // a channel has been joined
    int channelMax = 0;
    int channelCurrent = 0;

    // ---- The rest

    Task<> SetNoti(bool isOn);
    // The minimum date when there is no answer.
    Task<DateTime> GetServerUTCTime();
    void InsertLog(const List<KVParam>& entries);
    void SetAnalyticsLog(const std::string& name);
    static void ShowError(const backend::Answer& answer);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Enter(IntroStatus state);
    void FailStartUpSignIn(const std::string& error);
    Task<> Init_Backend();
    // Answers nothing when a newer start-up attempt has begun meanwhile.
    Task<std::optional<backend::Answer>> AskInAttempt(backend::Request request, bool isParallel = false);
    static std::string GetVersion(const backend::Answer& answer);
    void CheckVersion(const std::string& latest);

    Task<> CheckUser();
    Task<> CheckRefreshToken();
    void CheckLogin();
    Task<> CustomSignUp();
    Task<> CustomLogin();
    bool SetGuestAccount(const std::string& id, const std::string& pw);
    std::string GetTokens();
    void OnSignedIn();
    Task<> LinkGuest(std::string token, std::string provider, int kind);
    Task<> LeaveAccount(backend::Request request, std::string label);

    void InitBDB();
    Task<> LoadTables(Tables tables, Task<bool> (BackendManager::*fetch)(std::string), std::string timeOutError);
    void InitPublicTable();
    Task<bool> InitPublicDB(std::string table);
    void InitPrivateTable0();
    void InitPrivateTable(int third);
    Task<bool> InitPrivateDB(std::string table);
    Task<bool> InsertFirstRow(std::string table, Row columns, const char* kind);
    void AddTableKey(const std::string& table, const std::string& key, const char* logMark);
    Task<> InitSDB();

    std::string RowKey(const std::string& table) const;
    std::string TransactionFailed(const backend::Answer& answer);

    Task<> ClaimPost(int position);
    void ChatHandlers();

    IntroStatus stat = IntroStatus::STARTUP;
    std::string strLog;
    std::string str_Err;  // the start-up error that the poll has yet to show
    int attempt = 0;      // counts start-ups, so that a late answer to an earlier one is dropped
    int indexAuth = AuthType::None;
    bool isNeedLogin = false;  // the next start-up skips the stored token
    std::map<std::string, std::string> dicTableKey;

    bool isClaiming = false;
    std::unique_ptr<backend::Chat> chat;
    List<std::string> channelIds;
};
