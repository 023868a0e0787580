// The start-up after the sign-in: the public table, the private ones in three loaders, the nickname and the charts.

#include "base/Log.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/gateway/Wire.h"
#include "game/data/records/BDB.h"

namespace Requests = backend::Requests;

namespace {

constexpr float checkPeriod = 0.3f;
// It covers a table's read together with the insert of its first row. The limit starts afresh with
// each table, so a loader with five tables may take up to 30 seconds.
constexpr float taskTimeOut = 6;  // seconds for one table
constexpr int loaderCount = 3;
constexpr bool inParallel = true;

std::size_t TableCount() {
    return SDB::publicTableList.size() + SDB::tableList.size();
}

std::string KeyOfRead(const backend::Json& row) {
    return ColumnText(row.at("inDate"));
}

}  // namespace

void BackendManager::InitBDB() {
    // The size of this map measures the loading, so keys left from an earlier attempt would make
    // AddTableKey count wrongly.
    dicTableKey.clear();
    InitPublicTable();
    // Both calls poll: each returns at once until the status reaches its stage, then cancels
    // itself and does its work once.
    CallRepeating("InitPrivateTable0", 0.2f, checkPeriod, [this] { InitPrivateTable0(); });
    CallRepeating("InitSDB", 0.5f, checkPeriod, [this] { InitSDB(); });
}

// A fetch reports its own failure. One that is merely late goes on, and may still add its key.
Task<> BackendManager::LoadTables(Tables tables, Task<bool> (BackendManager::*fetch)(std::string),
                                  std::string timeOutError) {
    const int startedIn = attempt;
    for (const std::string& table : tables) {
        // The count is shared by all the loaders, so the line shows the progress of the whole
        // loading and not of this list.
        SetLog(fmt::format("{} ( {} / {} ) ", SDB::GetLang("INITDB"), dicTableKey.size(), TableCount()));
        const bool isInTime = co_await FinishesWithin((this->*fetch)(table), taskTimeOut);
        // Tested before the time-out, so that a loader from an earlier attempt cannot write its
        // error into the new one.
        if (startedIn != attempt) co_return;
        if (!isInTime) {
            str_Err = timeOutError;
            co_return;
        }
    }
}

void BackendManager::InitPublicTable() {
    LoadTables(SDB::publicTableList, &BackendManager::InitPublicDB, "INIT PUBLIC TABLE ERROR");
}

Task<bool> BackendManager::InitPublicDB(std::string table) {
    // The parallel lane lets the private loaders' requests overlap; in the ordered lane they would
    // queue behind one another. The public read takes the same lane.
    const auto read = co_await AskInAttempt(Requests::ReadRows(table), inParallel);
    if (!read) co_return false;
    if (!read->IsSuccess()) {
        str_Err = fmt::format("INIT PUBLIC DB ERROR : {} - {}", read->errorCode, read->status);
        co_return false;
    }
    if (const auto& rows = AnsweredRows(*read); !rows.empty()) {
        AddTableKey(table, KeyOfRead(rows[0]), "X");
        co_return true;
    }
    co_return co_await InsertFirstRow(table, {}, "PUBLIC");
}

void BackendManager::InitPrivateTable0() {
    if (stat != IntroStatus::PUBLICTABLE) return;
    // Cancelled before the loaders start, or the next poll could start them a second time.
    CancelCall("InitPrivateTable0");
    Enter(IntroStatus::PRIVATETABLE);
    for (const int third : {1, 2, 0}) InitPrivateTable(third);
}

// The last third takes what is left over.
void BackendManager::InitPrivateTable(int third) {
    // With 11 tables the share is 3: thirds 0 and 1 load three each, and third 2 loads the
    // remaining five. With fewer than three tables the share is 0 and the last third loads them
    // all.
    const int share = SDB::tableList.Count() / loaderCount;
    const auto first = SDB::tableList.begin() + third * share;
    const auto last = third == loaderCount - 1 ? SDB::tableList.end() : first + share;
    LoadTables(Tables(first, last), &BackendManager::InitPrivateDB, fmt::format("INIT PRIVATE{} DB ERROR", third));
}

Task<bool> BackendManager::InitPrivateDB(std::string table) {
    BDB* record = BDB::GetBDBClass(table);
    const auto read = co_await AskInAttempt(Requests::ReadRows(table), inParallel);
    if (!read || !record) co_return false;
    if (!read->IsSuccess()) {
        str_Err = "INIT PRIVATE DB ERROR";
        co_return false;
    }
    if (const auto& rows = AnsweredRows(*read); !rows.empty()) {
        // The record is filled before its key is added, because the last key moves the status to
        // BDB, and from then on InitSDB counts on every record being loaded.
        record->UpdateDic(JsonDataToDic(rows[0]));
        AddTableKey(table, KeyOfRead(rows[0]), "X");
        co_return true;
    }
    record->ResetDic();  // a column that was read before now must not keep a new player's defaults out
    // The new row is made from the record's defaults, so record and server hold the same values
    // without a second read.
    co_return co_await InsertFirstRow(table, record->GetParams(), "PRIVATE");
}

// A player's first start: the table has no row yet, so one is made of the given columns.
Task<bool> BackendManager::InsertFirstRow(std::string table, Row columns, const char* kind) {
    // The answer to the insert names the new row's inDate, which becomes the table's key just as
    // that of a row that was read. In the log, "X" marks a row that was found and ":" one that was
    // made.
    const auto inserted = co_await AskInAttempt(Requests::InsertRow(table, DicToJsonData(columns)), inParallel);
    if (!inserted) co_return false;
    if (inserted->IsSuccess())
        AddTableKey(table, inserted->value.at("inDate"), ":");
    else
        str_Err = fmt::format("INIT {} DB INSERT ERROR : {} - {}", kind, inserted->errorCode, inserted->status);
    co_return inserted->IsSuccess();
}

void BackendManager::AddTableKey(const std::string& table, const std::string& key, const char* logMark) {
    dicTableKey[table] = key;
    Log::Debug("{} {} {}", table, logMark, key);
    // The private loaders start only after this status, so the first keys are all public ones.
    // With 1 public and 11 private tables, the first key enters PUBLICTABLE and the twelfth enters
    // BDB. A name in both lists would fill one entry for two tables, and the total would never be
    // reached.
    if (dicTableKey.size() == SDB::publicTableList.size()) Enter(IntroStatus::PUBLICTABLE);
    if (dicTableKey.size() == TableCount()) Enter(IntroStatus::BDB);
}

// The hub indexes the charts, so a failed step keeps the road short of READY, where the retry pop-up can show.
Task<> BackendManager::InitSDB() {
    if (stat != IntroStatus::BDB) co_return;
    // The status stays at BDB while the steps below wait for their answers, so a poll that was
    // still running would begin them all again.
    CancelCall("InitSDB");
    const int startedIn = attempt;
    DBHelper& data = *SDB::dbHelper;

    // The steps run one after another, and the first that fails ends the road with its own error
    // text. IsNewPlayer is asked here, after the records have been loaded, and the chart for new
    // players is skipped for everyone else.
    const struct {
        Task<std::string> (DBHelper::*fetch)();
        const char* error;
        bool isNeeded = true;
    } steps[] = {
        {&DBHelper::LoadNickAsync, "InitSDB ERROR : GET NICKNAME"},
        {&DBHelper::RefreshChartShop, "InitSDB ERROR : CHART SHOP"},
        {&DBHelper::RefreshChart7Days, "InitSDB ERROR : CHART 7Days"},
        {&DBHelper::RefreshChartNewUser, "InitSDB ERROR : New User", data.IsNewPlayer()},
        {&DBHelper::RefreshChartEvent0, "InitSDB ERROR : CHART Event"},
        {&DBHelper::RefreshChartWeekMap, "InitSDB ERROR : CHART WeekMap"},
        {&DBHelper::RefreshChartPackage, "InitSDB ERROR : CHART Package"},
    };
    for (const auto& [fetch, error, isNeeded] : steps) {
        if (!isNeeded) continue;
        const std::string result = co_await (data.*fetch)();
        if (startedIn != attempt) co_return;
        if (result == SDB::error) {
            str_Err = error;
            co_return;
        }
        // Only this step's result is kept, as it is the nickname itself. For the charts it matters
        // only whether the result is SDB::error.
        if (fetch == &DBHelper::LoadNickAsync) SDB::nick = result;
    }
    Enter(IntroStatus::READY);
    // Ends the error poll that StartUp began, since there is no start-up left to retry.
    CancelAllCalls();
    // Comes last, when the records, the nickname and the charts are all in place.
    data.DeliverUnfinishedPurchases();
}
