/*
 * Sets enemies of five maps one at a time against a player who stands still, and checks that they
 * hurt the player, can be killed and mark area attacks on the ground beforehand. Enemy names are
 * built from the map and the kind, so map 2 with kind 7 gives Enemy207. Both tests bring an enemy,
 * wait in AwaitHit and finish with ClearAway, which must run before the next enemy comes.
 */
#include "engine/graph/Graph.h"
#include "game/ai/FightTest.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/core/records/SO_CharacterInfo.h"

namespace {

// By map.
class BestiaryTest : public FightTest, public testing::WithParamInterface<int> {
protected:
    // PlaceHero comes last because it refills the player's vitality: a late hit during the half
    // second would otherwise count for the next enemy.
    static void ClearAway(Ref<LivingEntity> enemy) {
        enemy->node->Destroy();
        SDB::OP->InactiveAll();
        RunSeconds(0.5f);
        PlaceHero({});
    }

    // Whether the player was hurt, and how long a warning had been on the ground by then.
    static std::pair<bool, float> AwaitHit() {
        float warned = 0;
        const bool isHurt = RunUntil(
            [&] {
                // Adds up the frames with at least one warning in the scene, so two that overlap
                // count once.
                if (!Warnings().empty()) warned += Time::Delta();
                return IsHeroHurt();
            },
            30);
        return {isHurt, warned};
    }
};

TEST_P(BestiaryTest, EveryEnemyHurtsThePlayerAndCanBeKilled) {
    StartEmpty();
    for (int kind = 0; kind <= 10; ++kind) {
        const std::string name = fmt::format("Enemy{}", GetParam() * 100 + kind);
        SCOPED_TRACE(name);
        const Ref<LivingEntity> enemy = Bring(Records::Named<SO_CharacterInfo>(name).Prefab3D, {12, 0, 5});
        GM().AddAliveEnemy(Node::Create("KeepsTheRunGoing"));
        EXPECT_TRUE(AwaitHit().first);

        enemy->FC->isInvincible = false;
        enemy->DC->Damaged({.type = DamagedType::INSTANT_DEATH});
        EXPECT_TRUE(RunUntil([&] { return !enemy->node->IsShown(); }));
        EXPECT_TRUE(Warnings().empty());
        ClearAway(enemy);
    }
}

// A rush, a spin and a straight shot give warning by their wind-up alone; the others mark the ground where they land.
TEST_P(BestiaryTest, EveryMoveOfEveryGraphLandsAndEveryAreaAttackIsAnnounced) {
    StartEmpty();
    for (const int kind : {2, 3, 4, 6, 7, 8, 9, 10}) {
        for (const char* move : {"Rush", "Spin", "Leap", "Flame", "Ambush", "Bolt", "Lob", "Shot"}) {
            const std::string name = fmt::format("Enemy{}", GetParam() * 100 + kind);
            SCOPED_TRACE(name + " " + move);
            // The hidden copy only tells whether this kind's graph has the move; kinds without it
            // are skipped.
            const Ref<Node> sample = Template(name).CreateHidden();
            sample->Destroy();
            if (!sample->FindNode(std::string("MAIN/") + move)) continue;

            const std::string xml = fmt::format(R"(<use template="{}" moves="{}"/>)", name, move);
            const Ref<LivingEntity> enemy = Bring(Template::FromXml(xml), {12, 0, 5});
            const auto [isHurt, warned] = AwaitHit();
            EXPECT_TRUE(isHurt);
            EXPECT_EQ(enemy->SC->cVitalPoint, enemy->SC->oVitalPoint) << "it hit itself";
            if (List<std::string>{"Rush", "Spin", "Shot"}.Contains(move))
                EXPECT_EQ(warned, 0);
            else
                EXPECT_GT(warned, 0.7f);
            ClearAway(enemy);
        }
    }
}

// Range leaves out its upper end, so the maps are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Maps, BestiaryTest, testing::Range(0, 5));

}  // namespace
