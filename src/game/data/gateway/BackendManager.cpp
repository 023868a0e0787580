// The gateway's life and the start-up road as far as the sign-in, with its errors and retries.

#include "game/data/gateway/BackendManager.h"

#include "backend/client/Chat.h"
#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/core/ui/PopControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/Wire.h"

using backend::Answer;
namespace Requests = backend::Requests;

namespace {

// Seconds between the looks that CheckNeedRetry takes at str_Err, so a start-up error may wait
// this long before its pop-up opens.
constexpr float errorPollPeriod = 0.5f;

// The text key of each IntroStatus.
constexpr const char* statusKeys[] = {"START_UP",         "INIT_BACKEND",      "CHECK_USER", "INITBDB",
                                      "INIT_PUBLICTABLE", "INIT_PRIVATETABLE", "BDB",        "READY"};

// Minor numbers have to stay below this for the order to hold: 1.1000 would come to 2000, the same
// as 2.0.
constexpr int MinorsPerMajor = 1000;

// A patch number plays no part, and a text that is no version counts as 0.0.
int VersionNumber(const std::string& version) {
    const List<std::string> parts = Split(version, '.');
    // "1.12.3" gives 1 * 1000 + 12 = 1012, which ranks above "1.9" at 1009, where comparing the
    // texts would put it below. A part that is no number counts as 0, and a text without a dot,
    // such as "2", gives 0 as a whole.
    return parts.Count() < 2 ? 0 : TryInt(parts[0]).value_or(0) * MinorsPerMajor + TryInt(parts[1]).value_or(0);
}

}  // namespace

REGISTER_CLASS(BackendManager);

void BackendManager::Describe(Schema<BackendManager>& schema) {
    schema.Operation("LogText", &BackendManager::LogText)
        .Operation("AuthWithGameServicesToken", &BackendManager::AuthWithGameServicesToken)
        .Operation("Init_Social", &BackendManager::Init_Social)
        .Operation("Init_GameServices", &BackendManager::Init_GameServices)
        .Operation("CheckCoupon", &BackendManager::CheckCoupon)
        .Operation("UpdateRankingScore", &BackendManager::UpdateRankingScore)
        .Operation("GoUpdate", &BackendManager::GoUpdate)
        .Operation("ExitApp", &BackendManager::ExitApp);
}

BackendManager::BackendManager() = default;
// Constructor and destructor are defined here because this file includes Chat.h: the unique_ptr
// member cannot destroy a backend::Chat that the header merely declares.
BackendManager::~BackendManager() = default;

void BackendManager::OnCreate() {
    // RestartUp loads a scene while this object is still needed, and waiting coroutines go on
    // using `this` after the change. Since the object stays, its state has to be reset by hand.
    node->KeepAcrossScenes();
    chat = std::make_unique<backend::Chat>(Platform::Get().Client());
}

void BackendManager::OnFrame() {
    chat->Poll(Time::RealDelta());
}

// Also the way a retry begins, so it first undoes the attempt before it. The repeating calls stop,
// the new number makes late answers drop out in AskInAttempt, and an old error is cleared before
// the new poll could show it.
void BackendManager::StartUp() {
    CancelAllCalls();
    ++attempt;
    str_Err.clear();
    Enter(IntroStatus::STARTUP);
    indexAuth = GetAuthType();
    // Not awaited: the request is under way while the error poll below is set up.
    Init_Backend();
    CallRepeating("CheckNeedRetry", errorPollPeriod, errorPollPeriod, [this] { CheckNeedRetry(); });
}

void BackendManager::ChangeIntroStatus(IntroStatus state, const std::string& text) {
    // More than a label: InitPrivateTable0 and InitSDB poll this value and start their stage once
    // it reaches theirs, so setting it too early would start a stage before its data is there.
    stat = state;
    Log::Debug("{}", EnumName(state));
    SetLog(text);
}

void BackendManager::Enter(IntroStatus state) {
    // The state is the index into statusKeys, as CHECKUSER, which is 2, finds "CHECK_USER". The
    // array must keep the order of the enum, and a new state needs its key at the same place.
    ChangeIntroStatus(state, SDB::GetLang(statusKeys[static_cast<int>(state)]));
}

Task<std::optional<Answer>> BackendManager::AskInAttempt(backend::Request request, bool isParallel) {
    // The number is kept before the wait. If StartUp or RestartUp has raised it by the time the
    // answer comes, the caller gets nothing and must stop without touching the state, which by
    // then belongs to the newer attempt.
    const int startedIn = attempt;
    Answer answer = co_await Ask(std::move(request), isParallel ? Workers::Lane::Parallel : Workers::Lane::InOrder);
    if (startedIn != attempt) co_return std::nullopt;
    co_return answer;
}

// The first answer, which names the latest version, also shows that the service is there.
Task<> BackendManager::Init_Backend() {
    const auto answer = co_await AskInAttempt(Requests::LatestVersion());
    if (!answer) co_return;
    if (!answer->IsSuccess()) {
        LogAnswer("INIT", *answer);
        // Leaves the error for CheckNeedRetry, which opens the retry pop-up. The sign-in is not
        // started.
        str_Err = "Init_Backend : Backend Server Error";
        co_return;
    }
    CheckVersion(GetVersion(*answer));
    ChatHandlers();
    Enter(IntroStatus::CHECKUSER);
    CheckUser();
}

std::string BackendManager::GetVersion(const Answer& answer) {
    // An answer that names no version gives an empty text, which counts as 0, so no update is
    // asked for.
    const std::string version = answer.value.value("version", "");
    Log::Debug("VERSION : {}", version);
    return version;
}

void BackendManager::CheckVersion(const std::string& latest) {
    const std::string& own = Platform::Get().settings.Get("appVersion");
    // An app newer than the latest published version passes as well; 1.5 against 1.4 compares 1005
    // with 1004.
    if (VersionNumber(own) >= VersionNumber(latest)) return Enter(IntroStatus::INITIALIZED);
    Log::Debug("{} : {}", own, latest);
    SDB::POP->Pop({.str_Title = SDB::GetLang("NOTI_TITLE"),
                   .str_Desc = SDB::GetLang("NEED_UPDATE"),
                   .UA_OK = [this] { GoUpdate(); },
                   .UA_CANCEL = PopControl::Empty});
}

void BackendManager::CheckNeedRetry() {
    // The exchange empties str_Err as it hands the text on, so one error opens one pop-up and not
    // another at every poll.
    if (!str_Err.empty()) RetryManager(std::exchange(str_Err, ""));
}

void BackendManager::RetryManager(const std::string& error, Action retry) {
    PopInfo request{.UA_RETRY = retry ? retry : [this] { RetryStartUp(); }, .UA_RESTART = [this] { RestartUp(); }};
    Feedback::DescribeFailure(request, "NETWORK_DESC");
    // Has to follow DescribeFailure, which supplies the text that the error is added to as a line
    // of its own.
    request.str_Desc += "\r\n" + error;
    SDB::POP->Pop(request);
}

void BackendManager::RetryStartUp() {
    StartUp();
}

void BackendManager::RestartUp() {
    CancelAllCalls();
    // CancelAllCalls stops only the timed calls. Requests that are already under way are cut off
    // by this new number.
    ++attempt;
    LeaveChannel();
    SDB::dbHelper->ForgetFailedSaves();
    Enter(IntroStatus::STARTUP);
    Scene::Load("__INTRO_RE");
}

Task<> BackendManager::RestartUpWithLogOut() {
    Platform::Get().signIn.Forget();
    return LeaveAccount(Requests::LogOut(), "LOGOUT");
}

Task<> BackendManager::RestartUpWithSignOut() {
    return LeaveAccount(Requests::SignOut("RETURN USER"), "SIGNOUT");
}

Task<> BackendManager::LeaveAccount(backend::Request request, std::string label) {
    // Screens save as they close. With the login gone those saves fail, and that is nothing to tell the player.
    SDB::isErr = true;
    LeaveChannel();
    SDB::ActiveSyncPanel(true);
    // The answer is only logged. Even when the service refuses, the local account data is cleared
    // and the game returns to the intro.
    const Answer answer = co_await Ask(std::move(request));
    Log::Debug("{} : {} : {} : {}", label, answer.IsSuccess() ? "True" : "False", answer.status, answer.errorCode);
    dicTableKey.clear();  // so that no emptied record can be saved over the account's rows
    SDB::ResetBDB();
    SDB::isChangeNick = false;
    RestartUp();
}

void BackendManager::GoUpdate() {
    Platform::Get().desktop.OpenInBrowser(Platform::Get().settings.Get("pages.store"));
}

void BackendManager::ExitApp() {
    Engine::Get().Quit();
}

// The status picks the log lines: 401 logs its text alone, 503 its text and then the error code,
// and a status missing from the table, such as 500, the error code alone.
void BackendManager::ShowError(const Answer& answer) {
    static constexpr struct {
        int status;
        const char* line;
        bool hasErrorCode;
    } lines[] = {{401, "ID / PW ERROR", false},  {404, "Game not found", false},       {408, "Time-out", true},
                 {409, "ID Duplication", false}, {410, "Invalid Refesh Token", false}, {429, "DB Overflow", true},
                 {503, "Server Down", true},     {504, "504 Gateway Time-out", true}};
    const auto* known = std::ranges::find_if(lines, [&](const auto& entry) { return entry.status == answer.status; });
    if (known != std::end(lines)) Log::Debug("{}", known->line);
    if (known == std::end(lines) || known->hasErrorCode) Log::Debug("{}", answer.errorCode);
}
