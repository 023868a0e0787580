/*
 * Logs each broken rule and carries on, so one pass can report several faults in a record. The
 * narrower rules build on the wider: a price tests each cost as goods, and goods are first tested
 * as a resource.
 */
#include "apps/dev/checks/RecordAudit.h"

#include <set>

DBHelper& RecordAudit::Registry() {
    // Creating the template has to set SDB::dbHelper, since the next line dereferences it.
    if (!SDB::dbHelper) Template("LongLived").Create();
    return *SDB::dbHelper;
}

bool RecordAudit::Require(bool holds, std::string_view rule) const {
    if (!holds) Log::Error("{}: {}", subject, rule);
    return holds;
}

void RecordAudit::RequireResource(int index) const {
    Require(Registry().dicResources.Contains(index), fmt::format("there is no resource {}", index));
}

void RecordAudit::RequireGoods(int index) const {
    RequireResource(index);
    Require(index != Item::PremiumCoin, "premium coins belong only to the store's tab and to packages");
}

void RecordAudit::RequirePrice(const List<ResourcesData>& price) const {
    std::set<int> seen;
    for (const ResourcesData& cost : price) {
        RequireGoods(cost.index);
        Require(cost.qty_Min == cost.qty_Max && cost.qty_Min > 0, "a cost must be one fixed quantity above 0");
        // The insertion reports false for an index already seen, so the indices 3, 5, 3 log one
        // error, at the third cost.
        Require(seen.insert(cost.index).second, "a price must name each resource once");
    }
}
