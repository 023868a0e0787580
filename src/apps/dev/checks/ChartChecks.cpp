// The service's charts and draws and the ranking rewards, against the records and against what the screens expect.
#include <set>

#include "apps/dev/Registry.h"
#include "apps/dev/checks/RecordAudit.h"
#include "game/core/Platform.h"

namespace {

constexpr int StoreProducts = 10, DailyProducts = 3, WeekRows = 10, MapsPerWeek = 3, Leagues = 3, RewardRows = 7;

// The kind is "charts" or "draws", and the setting names the file.
List<Row> RowsOf(const std::string& kind, const std::string& setting) {
    // The setting is looked up under kind and name, such as "charts.shop", and its value is the
    // file's name.
    const Data file =
        Assets::ReadJson(fmt::format("service/{}/{}.json", kind, Platform::Get().settings.Get(kind + "." + setting)));
    List<Row> rows;
    for (const Data& cells : file["rows"].Items()) {
        // Cells are matched to the column names by position and kept as text, so numbers are read
        // back through NumberIn.
        Row& row = rows.emplace_back();
        for (int column = 0; column < cells.Items().Count(); ++column)
            row[file["columns"].Items()[column].AsText()] = cells.Items()[column].AsText();
    }
    return rows;
}

// An empty text counts as a missing one.
void RequireText(const RecordAudit& audit, const std::string& key) {
    audit.Require(!SDB::GetLang(key).empty(), "there is no text " + key);
}

// Checks each row by itself while gathering the prices by tab, then holds each tab's list against
// what is expected of it.
void CheckShop() {
    const RecordAudit audit("the shop chart");
    List<List<int>> pricesByTab(ShopTab::Count);
    for (const Row& row : RowsOf("charts", "shop")) {
        const int tab = NumberIn(row, "INDEX_TAB");
        // The tab is used as an index, so a row's INDEX_TAB must lie from 0 to below
        // ShopTab::Count. Prices stay in the order of the chart, which the check of the draws
        // relies on.
        pricesByTab[tab].push_back(NumberIn(row, "PRICE"));
        for (const char* key : {"TITLE", "DESC"}) RequireText(audit, row.At(key));
        for (const char* side : {"PRICE", "REWARD"}) {
            audit.RequireResource(NumberIn(row, side));
            // Price and reward must be known resources in every tab; the credit tab alone is
            // spared the stricter check for goods.
            if (tab != ShopTab::Credit) audit.RequireGoods(NumberIn(row, side));
        }
    }
    // Compares the whole list, so a fifth row or another order fails as much as a wrong price.
    audit.Require(pricesByTab[ShopTab::Codex] == List<int>{Item::DrawKey, Item::DrawKey, Item::Credit, Item::Credit},
                  "the draws are two for keys and then two for credits");
    // More rows than products are allowed here, while the daily tab must match its count exactly.
    audit.Require(pricesByTab[ShopTab::Credit].Count() >= StoreProducts, "each store product needs its row");
    audit.Require(pricesByTab[ShopTab::Daily].Count() == DailyProducts, "the daily shop resets exactly three prices");
    audit.Require(!pricesByTab[ShopTab::Catnip].empty(), "the catnip store needs a stock");
}

void CheckRewardCharts() {
    // Each chart is paired with the exact number of rows it must have.
    for (const auto& [chart, count] :
         {std::pair{"attendance", DBHelper::AttendanceDays}, {"newUser", DBHelper::AttendanceDays}, {"eventSlot", 2}}) {
        const RecordAudit audit(fmt::format("the chart {}", chart));
        const List<Row> rows = RowsOf("charts", chart);
        audit.Require(rows.Count() == count, fmt::format("it needs {} rows", count));
        for (const Row& row : rows) audit.RequireGoods(NumberIn(row, "REWARD"));
    }
}

void CheckPackages() {
    for (const Row& row : RowsOf("charts", "packages")) {
        const RecordAudit audit("the package " + row.At("INFO"));
        // Goods and quantities are two lists joined by position, so a quantity too few or too many
        // would leave them out of step.
        const List<std::string> goods = Split(row.At("REWARDLIST_KEY"), ',');
        audit.Require(goods.Count() == Split(row.At("REWARDLIST_QTY"), ',').Count(),
                      "each of its goods needs a quantity");
        audit.RequireResource(NumberIn(row, "PRICE_KEY"));
        for (const std::string& index : goods) audit.RequireResource(ToInt(index));
        // The text's key is the INFO cell with a 0 at its end.
        RequireText(audit, row.At("INFO") + "0");
    }
}

void CheckWeekMaps() {
    const RecordAudit audit("the week maps");
    const List<Row> rows = RowsOf("charts", "weekMaps");
    audit.Require(rows.Count() == WeekRows, "there must be ten weeks");
    for (const Row& row : rows) {
        // A set drops repeated maps: 4, 4 and 7 leave two entries, and the week fails.
        const std::set maps{NumberIn(row, "MapIndex0"), NumberIn(row, "MapIndex1"), NumberIn(row, "MapIndex2")};
        audit.Require(maps.size() == MapsPerWeek, "agents are chosen by map, so a week's maps must differ");
        for (const int map : maps) audit.Require(RecordAudit::Registry().dicMap.Contains(map), "a map has no record");
    }
}

// The codex draw may give any goods, while the two machines are held to the symbols their reels
// can show.
void CheckDraws() {
    for (const Row& row : RowsOf("draws", "codex")) RecordAudit("the codex draw").RequireGoods(NumberIn(row, "key"));
    for (const char* machine : {"slot", "eventSlot"}) {
        for (const Row& row : RowsOf("draws", machine)) {
            const int symbol = NumberIn(row, "key");
            // The shards take one index for each agent, starting at AgentPiece, so the upper end
            // is not included.
            const bool isShard = symbol >= Item::AgentPiece && symbol < Item::AgentPiece + Agent::Count;
            RecordAudit(machine).Require(isShard || symbol == Item::Credit, "its reels show only shards and credits");
        }
    }
}

void CheckRankingRewards() {
    for (const char* mode : {"CW", "CT"}) {
        const RecordAudit audit(fmt::format("the ranking rewards of {}", mode));
        const List<LeagueList>& leagues = RecordAudit::Registry().dicRankingReward[mode]->leagueList;
        audit.Require(leagues.Count() == Leagues, "there must be three leagues");
        for (const LeagueList& league : leagues) {
            audit.Require(league.rewardList.Count() == RewardRows, "each league needs seven rows");
            // Starts anew for each league, so that the first row must begin at rank 1.
            int lastRank = 0;
            for (const RewardData& reward : league.rewardList) {
                // Leaves neither gaps nor overlaps: after the ranks 2 to 5 the next row must begin
                // at 6. A row may cover a single rank, with both ends equal.
                audit.Require(reward.minRank == lastRank + 1 && reward.maxRank >= reward.minRank,
                              "the ranks must follow on from 1");
                audit.RequireResource(reward.rewardIndex);
                lastRank = reward.maxRank;
            }
        }
    }
}

const Check charts("records.charts",
                   "The shop, attendance, package and week charts, the draws and the ranking rewards.",
                   [](Playthrough&) {
                       RecordAudit::Registry();
                       // All of these take nothing and return nothing, which lets one list hold
                       // them. A new check of that form runs once it is added here.
                       for (const auto check : {CheckShop, CheckRewardCharts, CheckPackages, CheckWeekMaps, CheckDraws,
                                                CheckRankingRewards})
                           check();
                   });

}  // namespace
