// Reading and writing the player's rows and nickname.

#include "backend/client/Client.h"
#include "base/Format.h"
#include "base/Log.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/gateway/Wire.h"
#include "game/data/records/BDB.h"

using backend::Answer;
using backend::Json;
namespace Requests = backend::Requests;

namespace {

// For callers that cannot go on without the record: an unknown table name throws here, where
// GetBDBClass would return null.
BDB& Record(const std::string& table) {
    BDB* record = BDB::GetBDBClass(table);
    if (!record) throw std::invalid_argument("there is no table " + table);
    return *record;
}

// Takes the row over only if no save of the whole row has started since the load was asked for. If
// the count was 4 then and a save has made it 5, the answer is dropped and memory keeps its newer
// row.
void TakeRow(const std::string& table, const Json& row, int saveCountWhenAsked) {
    if (Record(table).saveCount == saveCountWhenAsked) Record(table).UpdateDic(JsonDataToDic(row));
}

// Each claim is kept as JSON text and is parsed here, so that it travels as an object and not as a
// quoted string. Text that is not valid JSON throws.
Json ClaimList(const List<std::string>& claims) {
    Json list = Json::array();
    for (const std::string& claim : claims) list.push_back(Json::parse(claim));
    return list;
}

std::string ResultOf(const Answer& answer) {
    return answer.IsSuccess() ? SDB::success : SDB::error;
}

// Writes a single column, and changes it in memory only after the server has accepted it.
// ColumnText takes the tag off again, since records hold plain text.
Task<std::string> SetColumn(Requests::RowAddress row, std::string key, Json column) {
    const Answer answer = co_await Ask(Requests::UpdateRow({row, {{key, column}}}));
    LogAnswer("SET", answer);
    if (answer.IsSuccess()) Record(row.table).Set(key, ColumnText(column));
    co_return ResultOf(answer);
}

}  // namespace

// Empty while the table is not loaded, which the service refuses.
std::string BackendManager::RowKey(const std::string& table) const {
    const auto found = dicTableKey.find(table);
    return found == dicTableKey.end() ? "" : found->second;
}

// Loads several tables in one request. The answer names no tables: its rows are matched to
// tableList by position, so both lists must keep the same order.
Task<std::string> BackendManager::TR_GetAsync(Tables tableList) {
    std::vector<Requests::RowAddress> addresses;
    List<int> saveCounts;
    for (const std::string& table : tableList) {
        addresses.push_back({table, RowKey(table)});
        // Noted before the request is sent, as TakeRow needs the count from that moment to
        // recognise a save that started during the wait.
        saveCounts.push_back(Record(table).saveCount);
    }
    const Answer answer = co_await Ask(Requests::TransactionRead(addresses));
    LogAnswer("TR LOAD", answer);
    const Json& rows = AnsweredRows(answer);
    // A short answer would pair rows with the wrong tables or run past the end, so three tables
    // answered by two rows take over nothing at all.
    if (!answer.IsSuccess() || rows.size() != tableList.size()) co_return TransactionFailed(answer);
    for (int i = 0; i < tableList.Count(); ++i) TakeRow(tableList[i], rows[i], saveCounts[i]);
    co_return SDB::success;
}

// Saves several whole rows in one request, together with the claims that depend on them. GetParams
// hands out copies, so changes made during the wait are not part of this save.
Task<std::string> BackendManager::TR_SetAsync(Tables tableList) {
    std::vector<Requests::RowUpdate> updates;
    for (const std::string& table : tableList) {
        updates.push_back({{table, RowKey(table)}, DicToJsonData(Record(table).GetParams())});
        // Raised when the save starts and not when it succeeds, so a load already under way is
        // overtaken at once.
        ++Record(table).saveCount;
    }
    // Collected once, before the wait, and the same list is settled afterwards. A claim that
    // arrives in between is not in the request and must not be settled with it.
    const List<std::string> claims = SDB::dbHelper->ClaimsSavedWith(tableList);
    const Answer answer = co_await Ask(Requests::TransactionWrite(updates, ClaimList(claims)));
    LogAnswer("TR SAVE", answer);
    if (!answer.IsSuccess()) co_return TransactionFailed(answer);
    // Reached only after a successful write; a failure returns above and leaves the claims
    // unsettled.
    SDB::dbHelper->SettleClaims(claims);
    co_return SDB::success;
}

// Returns the error for every failure, but shows the pop-up only for an expired login and only
// while isErr is false. Several requests that fail together thus raise one pop-up; IntroManager
// clears the flag once the title screen is ready.
std::string BackendManager::TransactionFailed(const Answer& answer) {
    if (answer.errorCode == backend::expiredLogin && !SDB::isErr) {
        SDB::isErr = true;
        Feedback::Insist({.str_Title = SDB::GetLang("NETWORK_TITLE"),
                          .str_Desc = SDB::GetLang("NETWORK_EXPIRE"),
                          .UA_OK = [this] { ExitApp(); },
                          .UA_RESTART = [] { SDB::dbHelper->RestartApplication(); }});
    }
    return SDB::error;
}

Task<std::string> BackendManager::GetAsyncTable(std::string table) {
    const int saveCount = Record(table).saveCount;
    const Answer answer = co_await Ask(Requests::ReadRows(table));
    LogAnswer("GET TABLE", answer);
    // A failed request and an answer without rows look the same here, and both leave the record
    // alone.
    if (AnsweredRows(answer).empty()) co_return SDB::error;
    TakeRow(table, AnsweredRows(answer)[0], saveCount);
    co_return SDB::success;
}

// Sends the row as it is in memory. Unlike TR_SetAsync it reads Columns and not GetParams, so an
// empty row is not filled with a new player's columns first.
Task<std::string> BackendManager::SetAsyncTable(std::string table) {
    ++Record(table).saveCount;
    const List<std::string> claims = SDB::dbHelper->ClaimsSavedWith({table});
    const Answer answer = co_await Ask(
        Requests::UpdateRow({{table, RowKey(table)}, DicToJsonData(Record(table).Columns())}, ClaimList(claims)));
    LogAnswer("SET TABLE", answer);
    if (answer.IsSuccess()) SDB::dbHelper->SettleClaims(claims);
    co_return ResultOf(answer);
}

// Reads one column straight from the server and leaves the record in memory untouched. No row
// gives SDB::error, whereas a row without the column gives the fallback.
Task<std::string> BackendManager::GetAsync(std::string table, std::string key, std::string fallback) {
    const Answer answer = co_await Ask(Requests::ReadRows(table));
    LogAnswer("GET", answer);
    if (AnsweredRows(answer).empty()) co_return SDB::error;
    const Json& row = AnsweredRows(answer)[0];
    co_return row.contains(key) ? ColumnText(row[key]) : fallback;
}

// Passes on SetColumn's task as it is. It differs from SetAsyncInt only in the tag, which tells
// the server whether the column is text or a number.
Task<std::string> BackendManager::SetAsync(std::string table, std::string key, std::string value) {
    return SetColumn({table, RowKey(table)}, key, backend::TaggedText(value));
}

Task<std::string> BackendManager::SetAsyncInt(std::string table, std::string key, int value) {
    return SetColumn({table, RowKey(table)}, key, backend::TaggedNumber(value));
}

// Does not wait: the outcome is handled in the callback, and the record in memory keeps its row.
void BackendManager::DeleteBDB(const std::string& table) {
    Platform::Get().Client().Send(Requests::DeleteRow({table, RowKey(table)}), [](const Answer& answer) {
        if (answer.IsSuccess())
            Log::Debug("DELETE : {}", answer.value.dump());
        else
            ShowError(answer);
    });
}

// On success the result is the nickname itself, so callers compare it with the two error texts.
// Conflict is told apart because it means that the name is taken.
Task<std::string> BackendManager::SetNick(std::string nick) {
    const Answer answer = co_await Ask(Requests::SetNickname(nick));
    if (!answer.IsSuccess()) co_return answer.status == backend::Status::Conflict ? SDB::error_Duplicate : SDB::error;
    SDB::isChangeNick = true;
    co_return nick;
}

Task<std::string> BackendManager::GetNick() {
    const Answer answer = co_await Ask(Requests::UserInfo());
    const Json user = answer.value.value("row", Json::object());
    // Written after every answer, even a failed one. Without a user row it holds the text "NETWORK
    // ERROR" in place of a date.
    SDB::inDate = user.value("inDate", "NETWORK ERROR");
    co_return answer.IsSuccess() ? user.value("nickname", "GUEST") : SDB::error;
}
