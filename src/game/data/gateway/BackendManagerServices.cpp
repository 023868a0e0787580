// Rankings, the push registration, the server's clock and the logs.

#include "backend/client/Client.h"
#include "base/Format.h"
#include "base/Log.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/gateway/Wire.h"

using backend::Answer;
using backend::Json;
namespace Requests = backend::Requests;

namespace {

constexpr int rankListLength = 100;

// A desktop has no push service: the token only tells the server that this player wants to hear from it.
constexpr const char* pushToken = "desktop";

// A missing nickname becomes GUEST, but score and rank are read with at, so an entry without
// either one throws.
KVPairs ReadRank(const Json& entry) {
    return {entry.value("nickname", "GUEST"), ColumnText(entry.at("score")), ToFloat(ColumnText(entry.at("rank")))};
}

}  // namespace

// The score goes out with the key of the player's R_TOWER row, which is empty until that table is
// loaded. The outcome is only logged, so a caller cannot tell a refused score from an accepted
// one.
Task<> BackendManager::UpdateRankingScore(std::string key, int score) {
    const Answer answer = co_await Ask(Requests::UpdateScore({Table::R_TOWER, RowKey(Table::R_TOWER)}, key, score));
    Log::Debug("{} : {} : {}", answer.errorCode, answer.status, answer.message);
}

// Picks the settings entry that holds the ranking's id. CW and CT have one ranking per league, so
// CW in league 3 reads "rankings.CW3"; any other key reads "rankings.SCORE".
std::string BackendManager::GetRankingUUID(const std::string& rankingKey) const {
    const bool hasLeagues = rankingKey == "CW" || rankingKey == "CT";
    const std::string column = hasLeagues ? rankingKey + ToText(SDB::dbHelper->GetMyLeague()) : "SCORE";
    return Platform::Get().settings.Get("rankings." + column);
}

// Cleared before the request so that no old ranks show during the wait. A failed request leaves
// the list empty and still runs the action, which therefore has to cope with no entries.
Task<> BackendManager::GetRankList(Action action, std::string rankingKey) {
    List<KVPairs>& list = SDB::dbHelper->rankTowerList;
    list.clear();
    const Answer answer = co_await Ask(Requests::TopRanks(GetRankingUUID(rankingKey), rankListLength));
    list.clear();  // of an earlier request's answer
    for (const Json& entry : AnsweredRows(answer)) list.push_back(ReadRank(entry));
    if (action) action();
}

// Leaves one of three results in myRank: the player's entry, blanks with rank 0 when the service
// answers NotFound, or -1 throughout for any other answer without rows. Screens can thus tell an
// unranked player from a failed request.
Task<> BackendManager::GetMyRank(Action action, std::string rankingKey) {
    const Answer answer = co_await Ask(Requests::OwnRank(GetRankingUUID(rankingKey)));
    if (!AnsweredRows(answer).empty())
        SDB::dbHelper->myRank = ReadRank(AnsweredRows(answer)[0]);
    else if (answer.status == backend::Status::NotFound)
        SDB::dbHelper->myRank = {"", "", 0};
    else
        SDB::dbHelper->myRank = {"-1", "-1", -1};
    if (action) action();
}

// The setting is saved only once the server has accepted the change, so a failed request leaves
// the stored choice as it was.
Task<> BackendManager::SetNoti(bool isOn) {
    const Answer answer = co_await Ask(isOn ? Requests::SetPushToken(pushToken) : Requests::DeletePushToken());
    if (answer.IsSuccess()) SDB::dbHelper->SaveDB(Table::SETTING, "NOTI", isOn ? "1" : "0");
}

Task<DateTime> BackendManager::GetServerUTCTime() {
    const Answer answer = co_await Ask(Requests::ServerTime());
    // A missing or unreadable time becomes a default DateTime instead of an error.
    co_return DateTime::Parse(answer.value.value("utcTime", "")).value_or(DateTime());
}

void BackendManager::InsertLog(const List<KVParam>& entries) {
    if (entries.empty()) return;
    Row columns;
    // A key that occurs twice keeps its last value.
    for (const KVParam& entry : entries) columns[entry.key] = entry.value;
    // The whole batch is filed under the first entry's group, whatever groups the others name. The
    // answer is dropped, so a lost log goes unnoticed.
    Platform::Get().Client().Send(Requests::InsertLog(entries[0].group, DicToJsonData(columns)), [](const Answer&) {});
}

void BackendManager::SetAnalyticsLog(const std::string& name) {
    Platform::Get().analytics.Record(name);
}
