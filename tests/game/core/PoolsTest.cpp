/*
 * Takes a single enemy from an object pool and checks its delayed arrival when the pools are
 * emptied, when play is off and when the pool is destroyed. An enemy counts as arrived once its FC
 * is active, which is what the tests wait for.
 */
#include "game/combat/CombatTest.h"

class PoolsTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        StartAs(Agent::NIX);
        Dummy({-12, 0, 0});  // keeps the run going
        SDB::OP->CreatePool("own", Template("Enemy1"), 1);
    }

    static LivingEntity& Take() { return *SDB::OP->DelayActivePoolEnemy("own", {0, 1.7f, 9})->Get<LivingEntity>(); }
};

TEST_F(PoolsTest, EmptyingThePoolsStopsAnArrivalUntilTheEnemyIsTakenAgain) {
    LivingEntity& enemy = Take();
    Play(1);
    // One second in, the enemy is still on its way. The five seconds after it would let a pending
    // arrival show itself.
    SDB::OP->InactiveAll();
    Play(5);
    EXPECT_FALSE(enemy.node->IsShown());
    EXPECT_FALSE(enemy.FC->isActive);
    EXPECT_FALSE(enemy.rb->Collides());

    // The pool was made with one enemy, so the second take must return the same object, now with a
    // fresh arrival.
    EXPECT_EQ(&Take(), &enemy);
    EXPECT_TRUE(RunUntil([&] { return enemy.FC->isActive; }));
    EXPECT_TRUE(enemy.node->IsShown());
    EXPECT_TRUE(enemy.rb->Collides());
}

TEST_F(PoolsTest, AnEnemyTakenOutsidePlayArrivesUnseen) {
    GM().isPlay = false;
    LivingEntity& enemy = Take();
    EXPECT_TRUE(RunUntil([&] { return enemy.FC->isActive; }));
    EXPECT_FALSE(enemy.node->IsShown());
}

TEST_F(PoolsTest, ADestroyedPoolKeepsItsKeyAndGivesNothing) {
    SDB::OP->DestroyPool("own");
    // Destroying an unknown key is harmless and must not create an entry for it.
    SDB::OP->DestroyPool("never made");
    EXPECT_TRUE(SDB::OP->dicPool.Contains("own"));
    EXPECT_FALSE(SDB::OP->dicPool.Contains("never made"));
    EXPECT_FALSE(SDB::OP->GetPoolObject("own", {}));
}
