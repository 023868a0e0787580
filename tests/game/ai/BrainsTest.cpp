/*
 * Checks the decisions of ordinary enemies, of the giant, of a turret and of a player on
 * auto-play. Most tests open an empty room, place fighters at chosen distances and run the game
 * until a condition holds or a time limit passes. To watch a single decision, Root takes away a
 * fighter's walking and Give swaps a skill for one that only counts its uses. The flags, targets
 * and stage values that the brains read are often set by hand, so the order of those lines
 * matters.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/ai/FightTest.h"
#include "game/ai/brains/EnemyMega.h"
#include "game/ai/brains/ObjectAI.h"
#include "game/ai/brains/RangedAim.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/Skill.h"
#include "game/core/records/SO_Skill.h"
#include "game/run/arena/MapGenerator.h"

namespace {

class CountedSkill : public Skill {
public:
    void TriggerSkill() override { ++uses; }
    int uses = 0;
};

class BrainsTest : public FightTest {
protected:
    // A share of -1 brings the speed to 1 - 1 = 0 times its value. Being a BUFF, it is lifted
    // again by RemoveTempAll.
    static void Root(Ref<LivingEntity> enemy) { enemy->SC->AddDicMulti("MSPEED", "BUFF", "Rooted", -1); }
    // RunUntil can take this as its condition, since a count other than zero reads as true.
    static int ShotsInFlight() { return SceneRoot().GetAllInChildren<Projectile>().Count(); }

    // The slot is a reference to the fighter's own field, so assigning it replaces the skill that
    // the brain will use. The skill keeps only a pointer to the record, which must therefore live
    // as long as the fighter may act.
    static Ref<CountedSkill> Give(LivingEntity& fighter, Ref<Skill>& slot, const SO_Skill& record) {
        const Ref<CountedSkill> skill = Node::Create("Skill", fighter.node)->Add<CountedSkill>();
        skill->so_Skill = &record;
        slot = skill;
        return skill;
    }
};

TEST(RangedAim, LeadsSlowAndVeryFastShotsMost) {
    const std::pair<float, float> cases[] = {{0, 4.25f}, {30, 2.45f}, {80, 0.5f}, {190, 0.5f}, {200, 0.75f}};
    for (const auto& [speed, lead] : cases) EXPECT_NEAR(RangedAim::CalcProjectileSpeedModifier(speed), lead, 0.001f);
}

// A lead aim leads by how far the target moved since the last aim at it, and so by nothing at a new target.
TEST_F(BrainsTest, ALeadAimLeadsOnlyATargetThatItHasSeenMove) {
    StartEmpty();
    LivingEntity& dodger = *Bring("Enemy5", {0, 0, -10});
    const Ref<LivingEntity> other = Bring("Enemy0", {-10, 0, 0});
    RangedAim aim;
    // The target and the distance are set here by hand, as the aim is asked directly. Adding the
    // direction to the dodger's place gives the point aimed at, which can be compared with where
    // the target stands.
    const auto aimAt = [&](LivingEntity& target) {
        dodger.cTarget = &target;
        dodger.distance = Distance(dodger.Position(), target.Position());
        return dodger.Position() + aim.GetDirection(dodger, true);
    };
    PlaceHero({10, 0, 0});
    EXPECT_LT(Distance(aimAt(Hero()), Hero().Position()), 0.01f);
    PlaceHero({10, 0, 1});
    // The player moved 1 along z since the last aim, and the aim must go more than 1 further
    // still.
    EXPECT_GT(aimAt(Hero()).z, 2);
    EXPECT_LT(Distance(aimAt(*other), other->Position()), 0.01f);
    // This aim makes the player the last target seen again. Without it the step to z = 3 would get
    // no lead anyway, and Forget would not be tested.
    aimAt(Hero());
    PlaceHero({10, 0, 3});
    aim.Forget();
    EXPECT_LT(Distance(aimAt(Hero()), Hero().Position()), 0.01f);
}

TEST_F(BrainsTest, SkillsWaitThreeSecondsAndThenGoByTheirTypeAndTheDistance) {
    StartEmpty();
    // The melee radius is 6, so a melee skill goes off at 5 and not at 7. At 2.1 a ranged skill
    // goes off from the first slot only, while at 9 both slots fire.
    const struct {
        SkillType type;
        float distance;
        bool usesSkill0, usesSkill1;
    } cases[] = {{SkillType::Ranged, 2.1f, true, false},
                 {SkillType::Ranged, 9, true, true},
                 {SkillType::Melee, 5, true, true},
                 {SkillType::Melee, 7, false, false},
                 {SkillType::Free, 15, true, true}};
    for (const auto& [type, distance, usesSkill0, usesSkill1] : cases) {
        const SO_Skill record{.skillType = type, .MeleeRadius = 6};
        const Ref<LivingEntity> enemy = Bring("Enemy0", {distance, 0, 0});
        // Rooted, the enemy stays at the distance of its case through the whole wait.
        Root(enemy);
        const Ref<CountedSkill> first = Give(*enemy, enemy->skill0, record),
                                second = Give(*enemy, enemy->skill1, record);
        // The two runs end at 2.9 and 3.1 seconds, on either side of the three-second wait.
        RunSeconds(2.9f);
        EXPECT_EQ(first->uses + second->uses, 0);
        RunSeconds(0.2f);
        EXPECT_EQ(first->uses > 0, usesSkill0) << distance;
        EXPECT_EQ(second->uses > 0, usesSkill1) << distance;
        // The record goes out of scope with this pass, so the enemy that points to it must stop
        // acting first.
        enemy->node->Hide();
    }
}

TEST_F(BrainsTest, AHitDuringTheWindUpCancelsABiteAndOtherwiseItLands) {
    StartEmpty();
    const Ref<LivingEntity> biter = Bring("Enemy0", {3, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return biter->FC->isHitting; }));
    // One point of damage cannot kill the biter, so it is the stun that ends the bite. This case
    // comes first because it leaves the player unhurt for the second bite.
    biter->DC->Damaged({.dmg = 1, .hitStun = 0.3f});
    RunSeconds(1);
    EXPECT_FALSE(IsHeroHurt() || biter->FC->isHitting || biter->FC->isAttacking);

    ASSERT_TRUE(RunUntil([&] { return biter->FC->isHitting; }));
    // The second bite is left alone and must land between 0.3 and 0.6 seconds after its wind-up is
    // seen.
    RunSeconds(0.3f);
    EXPECT_FALSE(IsHeroHurt());
    EXPECT_TRUE(RunUntil(IsHeroHurt, 0.3f));
}

TEST_F(BrainsTest, AShooterHoldsItsFireBehindItsOwnSideAndEverybodyLeavesAHiddenPlayerAlone) {
    StartEmpty();
    // The biter stands at 8 on the straight line from the gunner at 14 to the player at 0. Both
    // are rooted so that neither clears that line.
    const Ref<LivingEntity> gunner = Bring("Enemy1", {14, 0, 0}), biter = Bring("Enemy0", {8, 0, 0});
    Root(gunner);
    Root(biter);
    EXPECT_FALSE(RunUntil(ShotsInFlight, 12));

    // The biter can walk again from here, so if it stays at 8 that is because the player is
    // hidden.
    biter->SC->RemoveTempAll();
    Hero().FC->isHide = true;
    RunSeconds(2);
    EXPECT_NEAR(biter->Position().x, 8, 0.1f);
    // With the biter gone and the player visible, nothing holds the gunner's fire any more.
    biter->node->Hide();
    Hero().FC->isHide = false;
    EXPECT_TRUE(RunUntil(ShotsInFlight, 7));
}

TEST_F(BrainsTest, ADodgerEvadesThePlayersBlowButNotItsOwnShots) {
    StartEmpty();
    const Ref<LivingEntity> dodger = Bring("Enemy5", {9, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return ShotsInFlight() || dodger->FC->isEvade; }));
    RunSeconds(0.3f);
    // An evade without a cooldown shows that the wait above ended with a shot and that the dodger
    // did not evade it.
    EXPECT_FALSE(dodger->evade->isCooldown);
    // The flag alone stands in for a blow; the player does not really strike.
    Hero().FC->isHitting = true;
    EXPECT_TRUE(RunUntil([&] { return dodger->FC->isEvade; }, 1));
}

TEST_F(BrainsTest, AutoPlayFightsItsWayThroughEveryRoomWithEveryAgent) {
    for (int agent = 0; agent < Agent::Count; ++agent) {
        DB().SetAgentUnlock(agent);
        DB().SetSelectedAgentIndex(agent);
        DB().SetAgentRANK(agent, 2);
        Choose("2-2");
        stage.LoadEnemyLV = 1;
        stage.refClearTime = 0;
        Start();
        ASSERT_GT(GM().MG->rooms.Count(), 1);
        Hero().ToggleAutoControl(true);
        EXPECT_TRUE(RunUntil([] { return GM().HasEnded(); }, 400)) << agent;
        // The end of the run is not enough by itself: a zero position here means that no uncleared
        // room is left.
        EXPECT_EQ(GM().MG->GetUnClearRoomPosition(), Vec3{}) << agent;
        Settle();
    }
}

TEST_F(BrainsTest, TheGiantKnowsMoreAttacksByRankAndNoneOutsideTheRanks) {
    StartEmpty("MEGA_0");
    const Ref<LivingEntity> giant = Bring("MegaBoss", {0, 4.8f, 12});
    for (const auto& [rank, count] : {std::pair(0, 4), {1, 5}, {2, 6}, {3, 8}, {4, 8}, {5, 0}}) {
        stage.LoadEnemyRANK = rank;
        // The giant takes up the new rank when it is shown, so it has to be hidden and shown again
        // after each change.
        giant->node->Hide();
        giant->node->Show();
        EXPECT_EQ(giant->Get<EnemyMega>()->triggerList.Count(), count) << rank;
    }
    // This relies on rank 5 being the last case: with an empty list of attacks the giant must stay
    // idle.
    EXPECT_FALSE(RunUntil([&] { return giant->Get<EnemyMega>()->isBusy; }, 5));
}

TEST_F(BrainsTest, EachOfTheGiantsAttacksHitsWhenItsWarningEndsAndLeavesSomewhereToStand) {
    StartEmpty("MEGA_0");
    const Ref<LivingEntity> giant = Bring("MegaBoss", {0, 4.8f, 12});
    giant->FC->isActive = false;  // so that it picks none itself
    // The number is the x of a corner that the attack spares, at z = -9.5. It changes sign for the
    // attacks that leave the other side free.
    const std::pair<const char*, float> attacks[] = {{"Mega_R0", 15},      {"Mega_L0", -15},     {"Mega_2Hand", 15},
                                                     {"Mega_Laser_C", 15}, {"Mega_Laser_R", 15}, {"Mega_Laser_L", -15}};
    for (const auto& [trigger, safeX] : attacks) {
        for (const bool isInCorner : {false, true}) {
            // Placing the player also restores full vitality, so each pass judges its own hit
            // alone. In the middle the attack must hit, in the corner it must miss.
            PlaceHero(isInCorner ? Vec3(safeX, 0, -9.5f) : Vec3{});
            giant->anim->SetTrigger(trigger);
            ASSERT_TRUE(RunUntil([] { return !Warnings().empty(); })) << trigger;
            RunUntil([] { return Warnings().empty() || IsHeroHurt(); });
            // The hit and the end of the warning need not fall in the same frame; this short wait
            // lets both happen before they are checked.
            RunSeconds(0.15f);
            EXPECT_EQ(IsHeroHurt(), !isInCorner) << trigger;
            EXPECT_TRUE(Warnings().empty()) << trigger;
            // Gives the attack time to finish before the next trigger.
            RunSeconds(2);
        }
    }
}

TEST_F(BrainsTest, TheGiantThrowsAwayAShotThatEntersItsTrigger) {
    StartEmpty("MEGA_0");
    const Ref<LivingEntity> giant = Bring("MegaBoss", {0, 4.8f, 12});
    const Ref<Projectile> shot = Template("BulletMachine_Projectile").Create({0, 3.5f, 11})->Get<Projectile>();
    // The contact is sent by hand, and collisions are then turned off so that nothing else changes
    // the shot's flight before its speed is read. The giant is at z = 12, so a negative z speed
    // leads away from it.
    giant->node->SendContact({.other = shot->Get<Collider>(), .isTrigger = true});
    shot->rb->SetCollides(false);
    RunFrames(2);
    EXPECT_NEAR(Length(shot->rb->Velocity()), 283, 5);
    EXPECT_LT(shot->rb->Velocity().z, 0);
}

TEST_F(BrainsTest, ATurretSlidesFromCornerToCornerAndFiresAcrossTheRoomUntilItIsHidden) {
    StartEmpty("MEGA_0");
    const Ref<Node> turret = Template("Turret").Create({0, 1.5f, -12});
    turret->Get<ObjectAI>()->SettingValue(0, 0.2f, 10);
    EXPECT_TRUE(RunUntil([&] { return turret->Position().x < -15.9f; }));
    EXPECT_TRUE(RunUntil([&] { return turret->Position().x > 15.9f; }));
    EXPECT_TRUE(IsHeroHurt());
    turret->Hide();
    // Long enough for shots already in the air to end, so a count of zero also means that the
    // hidden turret fired no new ones.
    RunSeconds(7);
    EXPECT_EQ(ShotsInFlight(), 0);

    Make(R"(<use template="Turret" so_Projectile=""/>)");
    EXPECT_FALSE(RunUntil(ShotsInFlight, 3));
}

}  // namespace
