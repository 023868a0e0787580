/*
 * Signs up a new player with one row in each of five tables, then reads or rewrites all of these
 * rows in a single transaction per call. The constructor keeps the table and inDate of every
 * inserted row, and Load and Save address their rows by that list alone.
 */
#include "apps/dev/bench/SaveLoad.h"

#include "backend/service/Secrets.h"

using namespace backend;

namespace {

constexpr int ColumnCount = 20;

}  // namespace

SaveLoad::SaveLoad(Transport& transport) : client(transport, {}) {
    client.Send(Requests::SignUp(Secrets::NewUniqueId(), Secrets::NewUniqueId(), "benchmark"));
    for (const char* table : {"MONEY", "USER", "INVEN", "MISSION1", "MISSION2"}) {
        const Answer inserted = client.Send(Requests::InsertRow(table, Columns(0)));
        if (!inserted.IsSuccess()) throw std::runtime_error("cannot make a player: " + inserted.message);
        rows.push_back({table, inserted.value.at("inDate")});
    }
}

Json SaveLoad::Columns(int round) {
    Json columns = Json::object();
    // Round 3 fills R1000 to R1019 with texts made from the numbers 3 to 22.
    for (int i = 0; i < ColumnCount; ++i)
        columns["R" + std::to_string(1000 + i)] = TaggedText(std::to_string(round + i));
    return columns;
}

bool SaveLoad::Load() {
    return client.Send(Requests::TransactionRead(rows)).IsSuccess();
}

bool SaveLoad::Save(int round) {
    const Json columns = Columns(round);
    std::vector<Requests::RowUpdate> updates;
    for (const auto& row : rows) updates.push_back({row, columns});
    return client.Send(Requests::TransactionWrite(updates)).IsSuccess();
}
