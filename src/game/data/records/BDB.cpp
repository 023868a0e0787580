/*
 * Finds a table's record by its name and keeps that record's row in memory. A table's position in
 * SDB::tableList is also its record's position in SDB::bdbList, so the two lists must keep the
 * same order.
 */
#include "game/data/records/BDB.h"

#include "engine/assets/Assets.h"
#include "game/core/hub/SDB.h"

int BDB::GetTableStringToIndex(const std::string& table) {
    return SDB::tableList.IndexOf(table);
}

BDB* BDB::GetBDBClass(const std::string& table) {
    const int index = GetTableStringToIndex(table);
    return index < 0 ? nullptr : &SDB::bdbList[index];
}

void BDB::InitDic() {
    if (!dic.empty()) return;
    // The columns come as a list of groups that are merged into one row; a name that occurs twice
    // keeps the later value.
    for (const Data& group : Assets::Catalog("records/tables").Get("DB_" + table)["columns"].AsList())
        for (const auto& [column, value] : group.Members()) dic[column] = value.AsText();
}

void BDB::UpdateDic(Row row) {
    dic = std::move(row);
    // Left in, these would go back to the server with the next save of the whole row.
    for (const char* column : {"client_date", "inDate", "updatedAt", "nickname"}) dic.Remove(column);
}

std::string BDB::Get(const std::string& key, const std::string& fallback) {
    if (!dic.Contains(key)) dic[key] = fallback;
    return dic[key];
}

Row BDB::GetParams() {
    InitDic();
    return dic;
}
