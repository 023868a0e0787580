/*
 * Drives fighters through appearing, dying, reviving and being reset inside a running fight, and
 * checks what each step leaves behind. A typical test starts a run, draws an enemy from an object
 * pool, fells it with an instant-death hit and lets game time pass before it looks at nodes, flags
 * and vitals. Pools, the time scaler and the run log are shared through SDB and the run, so the
 * order of steps matters: a second draw from a pool of one relies on the first enemy having left
 * the stage.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/CombatTest.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TimeScaler.h"

namespace {

// The blow lands on the fighter's own position, so it comes from no side. A test that cares about
// the direction of the killing blow has to call Damaged itself with an offset position.
void Kill(LivingEntity& fighter) {
    fighter.DC->Damaged({.impactPos = fighter.Position(), .type = DamagedType::INSTANT_DEATH});
}

// Reads the dissolve value of the body's material: 0 is a whole body, and it grows while a corpse
// dissolves.
float Cut(const LivingEntity& fighter) {
    return fighter.targetMesh->GetMaterial().Get("_Cut");
}

}  // namespace

class LifeCycleTest : public CombatTest {
protected:
    // The one enemy of a pool of its own.
    static LivingEntity& Spawn(const std::string& name) {
        // Once the pool exists the name is not looked at again, so a second call within a test
        // draws the same single object. A call with another name would still bring the first
        // template.
        if (!SDB::OP->dicPool.Contains("own")) SDB::OP->CreatePool("own", Template(name), 1);
        LivingEntity& enemy = *SDB::OP->DelayActivePoolEnemy("own", {0, 1.7f, 9})->Get<LivingEntity>();
        // Checked before a frame runs: an enemy that is still appearing must not collide. The wait
        // below then returns it ready to fight.
        EXPECT_FALSE(enemy.rb->Collides());
        EXPECT_TRUE(RunUntil([&] { return enemy.FC->isActive; }));
        return enemy;
    }

    // Tells whether a knock-back at this speed costs the fighter vitality. The wall stands 2.2
    // units to the side along x while the velocity runs along z. The tests below call it with 10,
    // which must do no harm, and with 15, which must, so the limit lies between the two.
    static bool Crashes(LivingEntity& fighter, float speed) {
        const Ref<Node> wall = Make(R"(<node layer="OBSTACLE"><BoxCollider size="1 6 6"/></node>)");
        wall->SetPosition(fighter.Position() + Vec3(2.2f, 0, 0));
        const int before = fighter.SC->cVitalPoint;
        fighter.TurnOffKinematic();
        fighter.rb->SetVelocity({0, 0, speed});
        fighter.KnockBack();
        Play(0.5f);
        // The wall has to go before the next call, or a second one would be added to it.
        wall->Destroy();
        return fighter.SC->cVitalPoint < before;
    }
};

TEST_F(LifeCycleTest, AnEnemyDissolvesInAndOutAndComesBackAsNew) {
    StartAs(Agent::NIX);
    Dummy({-12, 0, 0});  // keeps the run going
    const double start = Time::Now();
    LivingEntity& enemy = Spawn("Enemy1");
    // Spawn returns only when the enemy is active, so the time gone by is the length of its whole
    // appearance.
    EXPECT_NEAR(Time::Now() - start, 2.52, 0.1);
    EXPECT_EQ(Cut(enemy), 0);
    EXPECT_FALSE(Crashes(enemy, 10));

    Kill(enemy);  // in the middle of the knock-back that the killing hit starts
    Play(2);      // in a swarm a corpse lies for only half a second
    // Two seconds after the kill the body is a little less than half dissolved; after four it is
    // hidden.
    EXPECT_NEAR(Cut(enemy), 0.45f, 0.05f);
    Play(2);
    EXPECT_FALSE(enemy.node->IsShown());
    EXPECT_EQ(RunLog().Counter_Defeat, 1);

    // The pool holds one object, so getting the same address back shows that the corpse was
    // returned and reused. The checks that follow make sure that it kept neither its lost vitality
    // nor anything that would stop a new knock-back.
    EXPECT_EQ(&Spawn("Enemy1"), &enemy);
    EXPECT_EQ(enemy.SC->cVitalPoint, enemy.SC->oVitalPoint);
    EXPECT_TRUE(Crashes(enemy, 15));
}

TEST_F(LifeCycleTest, OnlyABossFallsWithTheBossesSound) {
    StartAs(Agent::NIX);
    Dummy({-12, 0, 0});
    const auto sources = SDB::SM->node->GetAllInChildren<AudioSource>();
    const auto heard = [&] {
        return std::ranges::any_of(sources, [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->sound == "death_boss";
        });
    };
    // Each enemy gets a pool under its own name here, because Spawn would keep serving the first
    // template for both rounds.
    for (const auto& [name, isBoss] : {std::pair{"Enemy1", false}, {"Enemy209", true}}) {
        SDB::OP->CreatePool(name, Template(name), 1);
        LivingEntity& enemy = *SDB::OP->DelayActivePoolEnemy(name, {0, 1.7f, 9})->Get<LivingEntity>();
        ASSERT_TRUE(RunUntil([&] { return enemy.FC->isActive; }));
        Kill(enemy);
        // Asked straight after the kill, without a frame in between, so the sound must start
        // within the damage call.
        EXPECT_EQ(heard(), isBoss) << name;
        Play(4);
    }
}

TEST_F(LifeCycleTest, AnExtraIsGoneAtOnceAndCanBeKilledAgain) {
    StartAs(Agent::NIX);
    Dummy({-12, 0, 0});
    // No time is played between the kill and the checks, so the extra must be hidden and counted
    // at once. The second round finds the pool's only object free again, and the count goes on
    // from 1 to 2.
    for (int deaths = 1; deaths <= 2; ++deaths) {
        LivingEntity& extra = Spawn("Enemy900");
        Kill(extra);
        EXPECT_FALSE(extra.node->IsShown());
        EXPECT_EQ(RunLog().Counter_Defeat, deaths);
    }
}

TEST_F(LifeCycleTest, AnEvadeEndsNoGuardAndAKnockMovesNoBodyThatASkillHolds) {
    StartAs(Agent::NIX);
    FlagControl& flags = *Hero().FC;
    // Guard and evade share one invincible flag. The evade's closing call with false must leave it
    // set as long as isInvincibleSkillOn says that the guard still runs; only the call after that
    // flag is cleared ends it.
    flags.CheckInvincible(true);  // a guard begins
    flags.isInvincibleSkillOn = true;
    flags.CheckInvincible(true);  // an evade in the middle of it
    flags.CheckInvincible(false);
    EXPECT_TRUE(flags.isInvincible);
    flags.isInvincibleSkillOn = false;  // the guard ends
    flags.CheckInvincible(false);
    EXPECT_FALSE(flags.isInvincible);

    Dummy({-12, 0, 0});
    LivingEntity& enemy = Spawn("Enemy1");
    // The same speed of 15 is tried twice, with only this flag changed, so the missing damage in
    // the first try can come from nothing else.
    enemy.FC->isSkillAuto = true;
    EXPECT_FALSE(Crashes(enemy, 15));
    enemy.FC->isSkillAuto = false;
    EXPECT_TRUE(Crashes(enemy, 15));
}

TEST_F(LifeCycleTest, PooledEffectsOutliveTheirCarriersAndAnUnregisteredPoolGoesWithItsHolder) {
    StartAs(Agent::NIX);
    LivingEntity& enemy = Spawn("Enemy9");
    Apply(Element::Fire, Hero(), enemy, 1);
    const Ref<MGEffect> burn = MGEffect::Find(Element::Fire, enemy);
    // The last line of the test still gets an object under the name fx_hit after this pool is
    // gone, so the pool made here is not the one registered under that name. The returned pointer
    // is what keeps it alive.
    SharedPool second = SDB::OP->CreateReusePool("fx_hit", Template("fx_hit"), 1);
    const Ref<Node> spark = second->Objects()[0];

    // The holder lets go first, then the carriers' pools are destroyed, and one frame is run
    // before looking. The burn must survive its enemy as a hidden node, while the spark's
    // reference must read as empty because its pool went with the holder.
    second.reset();
    SDB::OP->DestroyAllPools();
    RunFrames(1);
    ASSERT_TRUE(burn);
    EXPECT_FALSE(burn->node->IsShown());
    EXPECT_FALSE(spark);
    EXPECT_TRUE(SDB::OP->GetReusePoolObject("fx_hit", {}));
}

TEST_F(LifeCycleTest, ThePlayerLiesWhereItFellAndRevivesOnceByHandOrOnAuto) {
    // The second round starts a new run on the same services, so it also shows that a first death
    // leaves nothing behind that spoils the next.
    for (const bool isAuto : {false, true}) {
        SCOPED_TRACE(isAuto);
        StartAs(Agent::NIX);
        PlaceHero({10, 0, 0});
        Hero().ToggleAutoControl(isAuto);
        Kill(Hero());
        RunFrames(5);
        EXPECT_TRUE(GM().HasEnded());
        EXPECT_NEAR(Hero().Position().x, 10, 2);
        const auto& flashes = SDB::OP->dicReusePool.At("fx_death_red")->Objects();
        // Exactly one flash may be shown: none would mean that the death has no effect, two that
        // an earlier one was never put away.
        EXPECT_EQ(std::ranges::count_if(flashes, [](const Ref<Node>& flash) { return flash->IsShown(); }), 1);

        // The revival comes only after time runs again, so the test has to wait for the pause and
        // lift it itself.
        EXPECT_TRUE(RunUntil([] { return SDB::TS->isPause; }));  // behind the result
        SDB::TS->ResumeTime();
        EXPECT_TRUE(RunUntil([] { return !Hero().FC->isDeath; }));
        EXPECT_EQ(Hero().SC->cVitalPoint, Hero().SC->oVitalPoint);
    }
}

TEST_F(LifeCycleTest, ALateRevivalLeavesTheNextRunAlone) {
    StartAs(Agent::NIX);
    Kill(Hero());
    ASSERT_TRUE(RunUntil([] { return SDB::TS->isPause; }));
    SDB::TS->ResumeTime();
    // The reset comes after the pause is lifted but before the revival has happened. Three more
    // seconds give the late revival its chance, and it must not switch off the fighter of the new
    // run.
    Hero().ResetCombat();
    Hero().FC->isActive = true;
    Play(3);
    EXPECT_TRUE(Hero().FC->isActive);
}

TEST_F(LifeCycleTest, AResetInMidSkillOrUnderAStunLeavesAFreeFighter) {
    StartAs(Agent::NIX);
    Hero().Skill1();
    // Waiting until the skill has switched collisions off makes sure that the reset strikes in its
    // middle; a reset before that would prove nothing. The zero animation speed plays the part of
    // the stun.
    ASSERT_TRUE(RunUntil([] { return !Hero().rb->Collides(); }));
    Hero().anim->speed = 0;
    Hero().ResetCombat();
    EXPECT_TRUE(Hero().rb->Collides() && Hero().rb->HasGravity());
    EXPECT_EQ(Hero().anim->speed, 1);
    EXPECT_FALSE(Hero().FC->isInvincible || Hero().skill1->isCooldown);
    RunFrames(2);
    EXPECT_EQ(Hero().Position(), LivingEntity::RestPosition);
}

TEST_F(LifeCycleTest, AFighterThatLeftTheArenaIsBroughtBack) {
    StartAs(Agent::NIX);
    // The places break the bounds in different ways: too far at normal height, near but too high,
    // and both far away and below the floor.
    for (const Vec3 stray : {Vec3(500, 1.75f, 0), Vec3(9, 7, 0), Vec3(500, -20, 0)}) {
        Hero().node->SetPosition(stray);
        Play(1.6f);
        EXPECT_LT(Length(Level(Hero().Position())), 0.1f);
        EXPECT_GE(Hero().Position().y, 1.75f);
    }
}

TEST_F(LifeCycleTest, AFallenAgentTurnsTowardsTheBlowThatFelledIt) {
    StartAs(Agent::NIX);
    Hero().DC->Damaged({.impactPos = Hero().Position() + Vec3(10, 0, 0), .type = DamagedType::INSTANT_DEATH});
    RunFrames(3);
    EXPECT_TRUE(Hero().FC->isDeath);
    // The blow comes from +x, and a yaw of 90 faces that way.
    EXPECT_NEAR(Hero().node->Yaw(), 90, 3);
}

TEST_F(LifeCycleTest, ShortSlowMotionsYieldLongOnesReplaceAndAPauseOutlastsThem) {
    StartAs(Agent::NIX);
    TimeScaler& time = *SDB::TS;
    // Slow takes a length in seconds and a scale. The slow motion of 0.3 s is ignored, while the
    // one of 1 s takes over although the first was asked to last 2 s. So a length of its own
    // decides, not which one would end later.
    time.Slow(2, 0.1f);
    time.Slow(0.3f, 0.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    time.Slow(1, 0.5f);
    // A normal step is 0.02, so half speed gives 0.01. The end after 1.1 s also shows that nothing
    // of the replaced two seconds is left and that the length is not stretched by the scale.
    EXPECT_FLOAT_EQ(Time::Step(), 0.01f);
    RunSeconds(1.1f);
    EXPECT_EQ(Time::Scale(), 1);

    time.Slow(1, 0.1f);
    // The slow motion runs out during the pause, and its end must not set time going again.
    time.PauseTime();
    RunSeconds(1.1f);
    EXPECT_EQ(Time::Scale(), 0);
    time.ResumeTime();
    EXPECT_FLOAT_EQ(Time::Step(), 0.02f);

    time.Freeze(0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
}
