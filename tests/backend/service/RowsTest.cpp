/*
 * Checks how the service stores a player's rows: what a write merges, what it refuses and what a
 * reading adds. Requests go through a test player's client, except where a test signs one itself
 * to get past the client's own numbering. Writes carry a sequence number that is kept per column,
 * so an older write cannot replace a newer value. Two tests alter the database directly to give it
 * the form of an earlier version, and then reach it through the service again. The last one
 * compares random draws with their weights.
 */
#include <thread>

#include "backend/ServiceTest.h"

namespace {

using Rows = ServiceTest;

TEST_F(Rows, UpdatesMergeAndReadsAddTheServicesOwnColumns) {
    TestPlayer player(transport);
    EXPECT_TRUE(player.Expect(Requests::ReadRows("MONEY")).at("rows").empty());
    const auto money = player.Insert("MONEY", Texts({{"COIN", "5"}, {"CREDIT", "'; --"}}));
    const auto stage = player.Insert("STAGE");
    // An update replaces only the columns it names, so CREDIT must survive this one. Its quote and
    // dashes would break a statement that had the text pasted into it.
    player.Expect(Requests::UpdateRow({money, {{"COIN", TaggedNumber(7)}}}));
    // An update without columns is valid and changes no column of the player's.
    player.Expect(Requests::UpdateRow({stage, Json::object()}));

    // The rows come back in the order they were asked for, not in that of their insertion.
    const Json rows = player.Expect(Requests::TransactionRead({stage, money})).front();
    const Json noon = TaggedText("2026-01-07T12:00:00.000Z");
    // Nothing was ever stored in STAGE, so these three are client_date, inDate and updatedAt.
    EXPECT_EQ(rows[0].size(), 3u);
    EXPECT_EQ(rows[1], (Json{{"COIN", {{"N", "7"}}},
                             {"CREDIT", {{"S", "'; --"}}},
                             {"client_date", noon},
                             {"inDate", TaggedText(money.rowKey)},
                             {"updatedAt", noon}}));

    player.Expect(Requests::DeleteRow(money));
    EXPECT_TRUE(player.Expect(Requests::ReadRows("MONEY")).at("rows").empty());
}

TEST_F(Rows, ABadRequestChangesNothing) {
    TestPlayer player(transport), other(transport);
    const auto money = player.Insert("MONEY", Texts({{"COIN", "5"}}));
    const auto user = player.Insert("USER");
    const auto foreign = other.Insert("USER", Texts({{"LV", "1"}}));
    const Requests::RowUpdate rich = {money, Texts({{"COIN", "999"}})};
    // Puts a valid write before the bad one. If the service applied a transaction piece by piece,
    // COIN would be 999 by the time the second part is refused.
    const auto afterGoodWrite = [&](Requests::RowUpdate bad) { return Requests::TransactionWrite({rich, bad}); };

    const struct {
        const char* what;
        Request request;
        int status;
    } cases[] = {
        {"six tables", Requests::TransactionWrite({rich, rich, rich, rich, rich, rich}), 400},
        {"one table twice", Requests::TransactionWrite({{money, Texts({{"COIN", "6"}})}, rich}), 400},
        {"reading one table twice", Requests::TransactionRead({money, user, money}), 400},
        {"an unknown table", afterGoodWrite({{"SECRETS", user.rowKey}, Json::object()}), 404},
        {"SQL as a table", afterGoodWrite({{"USER'; DROP TABLE player_rows; --", user.rowKey}, Json::object()}), 400},
        {"another's row", afterGoodWrite({foreign, Texts({{"LV", "99"}})}), 404},
        {"reading another's row", Requests::TransactionRead({foreign}), 404},
        {"deleting another's row", Requests::DeleteRow(foreign), 404},
        {"oversized text", afterGoodWrite({user, Texts({{"NAME", std::string(9000, 'x')}})}), 400},
        {"broken UTF-8", afterGoodWrite({user, Texts({{"NAME", "\xc3\x28"}})}), 400},
        {"an untagged column", afterGoodWrite({user, {{"LV", 3}}}), 400},
        {"a number that is none", afterGoodWrite({user, {{"LV", {{"N", "x"}}}}}), 400},
        {"the service's column", afterGoodWrite({user, Texts({{"inDate", "x"}})}), 400},
        {"a second row", Requests::InsertRow("MONEY", rich.columns), 409},
        {"no arguments", {"transaction.write", Json()}, 400},
        {"an unknown operation", {"row.steal"}, 404},
    };
    // Both players' values are read again after every case, so a request that is refused but still
    // leaves a trace is reported under its own name.
    for (const auto& [what, request, status] : cases) {
        EXPECT_EQ(player.StatusOf(request), status) << what;
        EXPECT_EQ(player.Column("MONEY", "COIN"), "5") << what;
        EXPECT_EQ(other.Column("USER", "LV"), "1") << what;
    }

    // Past the client, which numbers its writes itself: one above the largest number would wrap around to below all.
    for (const char* number : {"9223372036854775808", "18446744073709551616", "-1", "1.5"}) {
        Request request = Requests::UpdateRow(rich);
        // The number is set before signing, and the request then goes straight to the transport,
        // as the client would put its own number in place of this one.
        request.arguments[writeSequenceMember] = Json::parse(number);
        EXPECT_EQ(transport.Send(player.Signed(request)).status, 400) << number;
        EXPECT_EQ(player.Column("MONEY", "COIN"), "5") << number;
    }
}

TEST_F(Rows, OverlappingUpdatesOfOneRowAllArrive) {
    TestPlayer player(transport);
    const auto row = player.Insert("INVEN");
    {
        // The writers are joined when this block ends, so every answer is in before the columns
        // are read.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 16; ++i)
            writers.emplace_back(
                [&, i] { player.Send(Requests::UpdateRow({row, Texts({{"R" + std::to_string(i), "1"}})})); });
    }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(player.Column("INVEN", "R" + std::to_string(i)), "1");
}

TEST_F(Rows, ADatabaseOfTheVersionBeforeIsBroughtUpToDateInPlace) {
    TestPlayer player(transport);
    const auto money = player.Insert("MONEY", Texts({{"COIN", "5"}}));
    {
        Connection older(database);
        // Each index is dropped before the column that follows it, as SQLite refuses to drop a
        // column that an index still uses.
        for (const char* undone :
             {"ALTER TABLE player_rows DROP COLUMN column_sequences", "DROP INDEX accounts_by_nickname_key",
              "ALTER TABLE accounts DROP COLUMN nickname_key", "ALTER TABLE claims DROP COLUMN ticket",
              "DROP INDEX logs_by_account", "ALTER TABLE logs DROP COLUMN number"})
            older.Execute(undone, {}, 0);
        // Without this entry the database no longer says which version its tables have.
        older.Execute("DELETE FROM settings WHERE name = 'schemaVersion'", {}, 0);
    }
    // The first start has to bring the tables up to date and the second finds them so. Each reads
    // what was there before it: 5 at first, then the 6 that the first start saved.
    for (int start = 0; start < 2; ++start) {
        Service upgraded({.database = database, .contentFolder = ContentFolder()});
        LocalTransport reached(upgraded);
        // Logs in with the player's existing login, which shows that accounts outlast the change
        // as well as rows.
        Client client(reached, {.loadLogin = [&] { return player.login; }});
        const Answer read = client.Send(Requests::ReadRows("MONEY"));
        ASSERT_TRUE(read.IsSuccess()) << read.message;
        EXPECT_EQ(read.value.at("rows").at(0).at("COIN"), TaggedText(start == 0 ? "5" : "6"));
        EXPECT_TRUE(client.Send(Requests::UpdateRow({money, Texts({{"COIN", "6"}})})).IsSuccess());
    }
}

TEST_F(Rows, NumbersStoredAsAnObjectBeforeAreStillHeeded) {
    TestPlayer player(transport);
    const auto money = player.Insert("MONEY", Texts({{"COIN", "5"}}));
    {
        Connection older(database);
        // Near the upper end of a signed 64-bit integer, so the write of a new client is numbered
        // below it.
        older.Execute("UPDATE player_rows SET column_sequences = '{\"COIN\": 9000000000000000000}'", {}, 0);
    }
    Client fresh(transport, {.loadLogin = [&] { return player.login; }});
    // A write that comes too late is answered as a success but changes nothing: COIN is still 5
    // below.
    EXPECT_TRUE(fresh.Send(Requests::UpdateRow({money, Texts({{"COIN", "6"}})})).IsSuccess());
    const Answer read = fresh.Send(Requests::ReadRows("MONEY"));
    ASSERT_TRUE(read.IsSuccess()) << read.message;
    EXPECT_EQ(read.value.at("rows").at(0).at("COIN"), TaggedText("5"));
    // The reading also tells the highest number stored, here the one set by hand above.
    EXPECT_EQ(read.value.at(writeSequenceMember), 9000000000000000000);
}

TEST_F(Rows, DrawsFollowTheirWeights) {
    TestPlayer player(transport);
    EXPECT_TRUE(player.Expect(Requests::Draw("codex", 1)).front().contains("key"));
    EXPECT_EQ(player.StatusOf(Requests::Draw("codex", 0)), 400);
    // The name of a chart must not lead out of its folder.
    EXPECT_EQ(player.StatusOf(Requests::Chart("../service")), 400);

    const Content::DrawTable& table = service.content.draws.at("codex");
    std::map<Json, int> counts;
    for (int batch = 0; batch < 200; ++batch) {
        const Json answer = player.Expect(Requests::Draw("codex", 100));
        for (const Json& element : answer.front()) ++counts[element];
    }
    // 200 batches of 100 make 20,000 draws. With weights that add up to 100, each unit of weight
    // would stand for 200 of them.
    const double drawsPerWeight = 20000.0 / std::accumulate(table.weights.begin(), table.weights.end(), 0);
    for (std::size_t i = 0; i < table.elements.size(); ++i) {
        const double expected = table.weights[i] * drawsPerWeight;
        // The allowance is at least five standard deviations, so chance alone will hardly ever
        // fail this. For 200 expected draws it is about 71 either way. An element that was never
        // drawn counts as 0.
        EXPECT_NEAR(counts[table.elements[i]], expected, 5 * std::sqrt(expected)) << table.elements[i];
    }
}

}  // namespace
