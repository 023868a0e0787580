// The player's settings as the rest of the game reads them.
#include "engine/render/Renderer.h"
#include "game/data/records/BDB.h"
#include "game/support/SignedInTest.h"

using Settings = SignedInTest;

TEST_F(Settings, EffectsGiveWayToLowPowerAndToTheBattlefield) {
    const struct {
        const char* lowPower;
        StageType stage;
        bool isCameraOn, isSpecialOn;
    } cases[] = {
        {"0", StageType::SC, true, true},
        {"1", StageType::SC, false, false},
        {"0", StageType::BF, true, false},
    };
    for (const auto& [lowPower, stage, isCameraOn, isSpecialOn] : cases) {
        // Low power switches both effects off, while a BF stage at full power gives up the special
        // effect and keeps the camera effect.
        DB().SetLowPowerMode(lowPower);
        SDB::stageType = stage;
        EXPECT_EQ(DB().GetCameraEffect(), isCameraOn) << lowPower << " " << EnumName(stage);
        EXPECT_EQ(DB().GetSpecialEffect(), isSpecialOn) << lowPower << " " << EnumName(stage);
    }
    // The stage type is static, so the BF of the last case would otherwise still be set when this
    // test ends.
    SDB::stageType = StageType::SC;
}

TEST_F(Settings, GraphicsAndFrameRateLevels) {
    const BDB& row = *BDB::GetBDBClass(Table::SETTING);
    // The getters run before the column check, because reading a missing GRAPHIC is what writes
    // its default into the row.
    EXPECT_EQ(DB().GetGraphic(), 1);
    EXPECT_EQ(DB().GetFPS(), 2);
    EXPECT_EQ(row.Columns().At("GRAPHIC"), "1") << "a first read keeps its default for the next save";

    Renderer& renderer = Engine::Use<Renderer>();
    for (const auto& [level, height] : {std::pair{"0", 480}, {"1", 720}, {"2", 1080}}) {
        DB().SetGraphic(level);
        EXPECT_EQ(renderer.RenderHeight(), height) << level;
    }
    // Order matters: "2" sets 60, and "3", which names no rate, leaves that 60 standing.
    for (const auto& [level, rate] : {std::pair{"0", 20}, {"1", 30}, {"2", 60}, {"3", 60}}) {
        DB().SetFPS(level);
        EXPECT_EQ(renderer.FrameRate(), rate) << level;
    }
    EXPECT_EQ(DB().GetFPS(), 3) << "a level that is not one is only kept";
}
