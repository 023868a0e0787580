/*
 * Checks how asset records are worked out from JSON text, from the catalog's expansion of bases
 * and loops, through Read into a typed struct, down to the expressions evaluated by Scope. The
 * Armour struct exists only to give Read one field of each kind that is needed: number, enum and
 * lists. Faults are compared by the text they leave in the log.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scope.h"
#include "engine/scene/Schema.h"

namespace {

struct Armour {
    enum class Slot { Head, UpperBody };

    static void Describe(Schema<Armour>& schema) {
        schema.Field("index", &Armour::index)
            .Field("slot", &Armour::slot)
            .Field("values", &Armour::values)
            .Field("costs", &Armour::costs);
    }

    int index = 0;
    Slot slot = Slot::Head;
    List<float> values;
    List<int> costs;
};

Catalog CatalogOf(const std::string& json) {
    return {"armour", {Data::FromJson(json, "armour.json")}};
}

TEST(Catalog, WorksOutBasesLoopsAndCurves) {
    // Two owners and two tiers make A0, A1, B0 and B1; _Base is not counted. For B1, index is 1 *
    // 100 + 1 and top is 4, replacing the base's 1 before its values are worked out: 4 * (i / 2)^2
    // gives 0, 1, 4. The base's costs are 10 and 20, and "+costs" appends 99 instead of replacing
    // them. A0 has tier 0, so the condition leaves the 99 out.
    const Catalog catalog = CatalogOf(R"json({
        "with": {"owners": ["A", "B"]},  // a comment
        "_Base": {"with": {"top": 1}, "slot": "upper-body", "values": {"from": 0, "to": "{top}", "count": 3, "power": 2},
                  "costs": [{"for": {"step": 2}, "each": "{10 * (step + 1)}"}]},
        "{owner}{tier}": {"for": {"owner": "{owners}", "tier": 2}, "extends": "_Base", "with": {"top": "{4 * tier}"},
                          "index": "{owner_index * 100 + tier}", "+costs": [{"if": "{tier > 0}", "each": 99}]}})json");
    ASSERT_EQ(catalog.Entries().Count(), 4);
    const auto armour = Read<Armour>(catalog.Get("B1"));
    EXPECT_EQ(armour.index, 101);
    EXPECT_EQ(armour.slot, Armour::Slot::UpperBody);
    EXPECT_EQ(armour.values, (List<float>{0, 1, 4}));
    EXPECT_EQ(armour.costs, (List<int>{10, 20, 99}));
    EXPECT_EQ(Read<Armour>(catalog.Get("A0")).costs, (List<int>{10, 20}));
}

TEST(Catalog, AFaultNamesItsFileItsLineAndWhatWasExpected) {
    const struct {
        const char *json, *error;
    } cases[] = {
        {"{\"A\": {\n\"index\": 1.5\n}}", "armour.json:2: expected a whole number, found \"1.5\""},
        {"{\"A\": {\n\n\"slot\": \"Foot\"}}", "armour.json:3: expected one of Head, UpperBody, found \"Foot\""},
        {"{\"A\": {\n\"indx\": 1}}", "armour.json:2: this record has no field \"indx\"; expected one of: index"},
        {"{\"A\": {\n\"extends\": \"A\"}}", "armour.json:2: this entry extends itself"},
        {"{\"A\": {\n\"index\": 1,\n}}", "armour.json:3: syntax error"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            Read<Armour>(CatalogOf(json).Get("A"));
        } catch (const AssetError& error) {
            // A fault may be thrown or merely logged. Logging the thrown ones too lets a single
            // comparison cover both, and only the start must match because a message may go on.
            Log::Error("{}", error.what());
        }
        const std::string found = Join(Log::TakeErrors(), "|");
        EXPECT_TRUE(found.starts_with(expected)) << found;
    }
}

TEST(Scope, EvaluatesExpressions) {
    Scope scope;
    // Set as text, yet it must count as a number in arithmetic and still join onto other text, as
    // in "b3".
    scope.Set("i", "3");
    scope.Set("names", "a b");
    scope.Set("text-size", 20);
    // Division keeps fractions (1 + 6 - 0.5), and a remainder takes the sign of its left side. The
    // branch not chosen must not be evaluated, as names[3] does not exist. Braces around a bare
    // number stay as they are, and a known name with a hyphen is not read as a subtraction.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + i * 2 - 4 / 8}", "6.5"},
        {"{-i % 2} {max(i, 4)}", "-1 4"},
        {"{i < 2 ? names[i] : 'none'}", "none"},
        {"K{0}_{names[1] + i}", "K{0}_b3"},
        {"{text-size}", "20"},
        {"{i == 3 and !(i > 5)}", "true"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(scope.Substitute(source).AsText(), expected) << source;
}

}  // namespace
