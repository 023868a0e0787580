#pragma once

#include "game/data/records/Row.h"

// The record of one of the player's private tables: its single row, as it is in memory. The forty records differ only
// in a new player's columns, which assets/records/tables lists under "DB_" and the table's name. Main thread only:
// the gateway copies a row before a worker sends it, and takes an answer over after the worker is done.
class BDB {
public:
    explicit BDB(std::string table) : table(std::move(table)) {}

    // The position in SDB::tableList, or -1.
    static int GetTableStringToIndex(const std::string& table);
    // Null for a name that is not a private table's.
    static BDB* GetBDBClass(const std::string& table);

    // Gives an empty row a new player's columns, and any other row nothing.
    void InitDic();
    void ResetDic() { dic.clear(); }
    // Replaces the row by one from the server, less the server's own columns.
    void UpdateDic(Row row);

    void Set(const std::string& key, const std::string& value) { dic[key] = value; }
    // A missing column is added with the fallback, and so is part of the next save.
    std::string Get(const std::string& key, const std::string& fallback);
    // The columns to insert or save, after InitDic.
    Row GetParams();

    const Row& Columns() const { return dic; }

    // Counts the saves of the whole row that were started. A load that a save has overtaken holds an older row than
    // memory does, and must not replace it.
    int saveCount = 0;

private:
    std::string table;
    Row dic;
};
