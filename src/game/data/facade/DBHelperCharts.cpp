// The facade's side of the charts and draws: the waiting panel, and the slot machines' counters.

#include "base/Format.h"
#include "base/Log.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"

namespace {

using Drawn = std::optional<List<KVPair>>;

// Runs a draw behind the waiting panel, logs the title of each item drawn and hands the result on
// unchanged. A draw without a result logs nothing, because an empty list stands in for it in the
// loop, and the caller still receives the empty optional.
Task<Drawn> Draw(Task<Drawn> request, const char* logLabel) {
    const Drawn drawn = co_await SDB::dbHelper->WithSyncPanel(request);
    for (const KVPair& pair : drawn.value_or(List<KVPair>()))
        Log::Debug("{} : {}", logLabel, SDB::GetItemTitle(pair.key));
    co_return drawn;
}

// Both counters live in the MONEY table, so the column alone keeps event draws apart from ordinary
// ones.
const char* CounterColumn(bool isEvent) {
    return isEvent ? "EVENT1" : "EVENT0";
}

}  // namespace

Task<std::string> DBHelper::RefreshChartShop() {
    return WithSyncPanel(SDB::BM->GetChartShop());
}

Task<std::string> DBHelper::RefreshChart7Days() {
    return WithSyncPanel(SDB::BM->GetChart7Days());
}

Task<std::string> DBHelper::RefreshChartNewUser() {
    return WithSyncPanel(SDB::BM->GetChartNewUser());
}

Task<std::string> DBHelper::RefreshChartEvent0() {
    return WithSyncPanel(SDB::BM->GetChartEventSlot());
}

Task<std::string> DBHelper::RefreshChartWeekMap() {
    return WithSyncPanel(SDB::BM->GetChartWeekMap());
}

Task<std::string> DBHelper::RefreshChartPackage() {
    return WithSyncPanel(SDB::BM->GetChartPackage());
}

Task<std::optional<KVPair>> DBHelper::Codex() {
    const Drawn drawn = co_await Draw(SDB::BM->GetCodexList(), "CHART ITEM");
    // An empty optional has no front to take, so it is passed on as nullopt before the first pair
    // is read.
    if (!drawn) co_return std::nullopt;
    co_return drawn->front();
}

Task<Drawn> DBHelper::Codexes() {
    return Draw(SDB::BM->GetCodexLists(), "CHART ITEM");
}

Task<Drawn> DBHelper::Slots(bool isEvent) {
    return Draw(SDB::BM->GetSlotLists(isEvent), "CHART ITEM (SLOT)");
}

int DBHelper::GetEvent(bool isEvent) {
    return LoadDBtoInt(Table::MONEY, CounterColumn(isEvent), "0");
}

// Takes no value to store: it adds one to the saved counter and returns the new count, so a stored
// 4 becomes 5.
int DBHelper::SetEvent(bool isEvent) {
    const int count = GetEvent(isEvent) + 1;
    SaveDB(Table::MONEY, CounterColumn(isEvent), count);
    return count;
}
