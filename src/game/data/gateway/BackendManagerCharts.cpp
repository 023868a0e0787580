// The charts that the service serves, and its draws.

#include "base/Format.h"
#include "base/Log.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/gateway/Wire.h"

using backend::Answer;
namespace Requests = backend::Requests;

namespace {

constexpr int codexBatch = 10;
// GetSlotLists gives exactly this many pairs or nothing, so a caller that has a result can read
// all three.
constexpr int reelCount = 3;

void AddShopRow(List<List<Row>>& tabs, const Row& row) {
    // A row whose INDEX_TAB is outside the list is left out without an error. The list must
    // therefore have its full size before the first row comes, or every row would be dropped.
    if (const int tab = NumberIn(row, "INDEX_TAB"); tabs.HasIndex(tab)) tabs[tab].push_back(row);
}

void AddReward(List<KVPair>& rewards, const Row& row) {
    rewards.push_back({NumberIn(row, "REWARD"), NumberIn(row, "REWARD_QTY")});
}

void AddWeek(List<List<int>>& weeks, const Row& row) {
    weeks.push_back({NumberIn(row, "MapIndex0"), NumberIn(row, "MapIndex1"), NumberIn(row, "MapIndex2")});
}

void AddWhole(List<Row>& rows, const Row& row) {
    rows.push_back(row);
}

// The new content is built aside: a failed fetch or one faulty row leaves the list as it was.
template <class Chart>
Task<std::string> FetchChart(std::string name, Chart DBHelper::* list, void (*add)(Chart&, const Row&),
                             Chart content = {}) {
    // The name is looked up among the settings, so "shop" reads "charts.shop", and the value found
    // there is what the request carries.
    const Answer answer = co_await Ask(Requests::Chart(Platform::Get().settings.Get("charts." + name)));
    if (!answer.IsSuccess()) co_return SDB::error;
    try {
        // An exception from any row ends the loop and gives up the whole chart, including the rows
        // already added to `content`.
        for (const auto& row : AnsweredRows(answer)) add(content, JsonDataToDic(row));
    } catch (const std::exception& error) {
        Log::Debug("CHART {} : {}", name, error.what());
        co_return SDB::error;
    }
    (*SDB::dbHelper).*list = std::move(content);
    co_return SDB::success;
}

// All or nothing: a failed request, an empty answer, an unreadable element or a wrong number of
// elements each give nullopt.
Task<std::optional<List<KVPair>>> Draw(std::string name, int count) {
    const Answer answer = co_await Ask(Requests::Draw(Platform::Get().settings.Get("draws." + name), count));
    if (!answer.IsSuccess() || answer.value.empty()) co_return std::nullopt;
    const backend::Json& first = answer.value.front();
    List<KVPair> drawn;
    try {
        // The first element may be a list of draws or a single draw, and a single one is wrapped
        // so that one loop reads both. [[a, b, c]] gives three pairs and [a] gives one. A flat [a,
        // b, c] also gives one, since only its front is read, and so fails the count below when
        // three were asked for.
        for (const auto& element : first.is_array() ? first : backend::Json::array({first})) {
            const Row row = JsonDataToDic(element);
            drawn.push_back({NumberIn(row, "key"), NumberIn(row, "value")});
        }
    } catch (const std::exception& error) {
        Log::Debug("DRAW {} : {}", name, error.what());
    }
    // This also catches a loop that an exception cut short: two pairs out of three are thrown
    // away, not returned as a partial draw.
    if (drawn.Count() != count) co_return std::nullopt;
    co_return drawn;
}

}  // namespace

Task<std::string> BackendManager::GetChartShop() {
    // The tabs are made up front, since AddShopRow only fills those that exist. The other charts
    // start empty and grow row by row.
    return FetchChart("shop", &DBHelper::chartShopList, AddShopRow, List<List<Row>>(ShopTab::Count));
}

Task<std::string> BackendManager::GetChart7Days() {
    return FetchChart("attendance", &DBHelper::chart7DaysList, AddReward);
}

Task<std::string> BackendManager::GetChartNewUser() {
    return FetchChart("newUser", &DBHelper::chartNewUserList, AddReward);
}

Task<std::string> BackendManager::GetChartEventSlot() {
    return FetchChart("eventSlot", &DBHelper::chartEventSlotList, AddReward);
}

Task<std::string> BackendManager::GetChartWeekMap() {
    return FetchChart("weekMaps", &DBHelper::chartWeekMapList, AddWeek);
}

Task<std::string> BackendManager::GetChartPackage() {
    return FetchChart("packages", &DBHelper::chartPackageList, AddWhole);
}

Task<std::optional<List<KVPair>>> BackendManager::GetCodexList() {
    return Draw("codex", 1);
}

Task<std::optional<List<KVPair>>> BackendManager::GetCodexLists() {
    // The same draw as GetCodexList, made ten at a time in one request.
    return Draw("codex", codexBatch);
}

Task<std::optional<List<KVPair>>> BackendManager::GetSlotLists(bool isEvent) {
    return Draw(isEvent ? "eventSlot" : "slot", reelCount);
}
