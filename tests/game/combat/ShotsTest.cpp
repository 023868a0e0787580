/*
 * Checks whom a projectile hurts, when it is used up and how an evade sends it back. The first two
 * tests hand colliders straight to CheckProjectile, so no flight or physics contact is needed, and
 * then compare lost vitality and whether the shot is still shown. The last one leaves shots
 * standing in the air and lets the evade skill look for something to counter. The stage type is a
 * shared setting that changes the outcome, so it is set before each shot that depends on it.
 */
#include "game/combat/CombatTest.h"
#include "game/combat/actor/HitPoints.h"

namespace {

class ShotsTest : public CombatTest {
protected:
    // A gunner that stands still and never strikes by chance.
    static LivingEntity& Gunner(Vec3 place) {
        // It is made inactive so that it does not act by itself, gets the dummies' vitality so
        // that Lost can be used on it, and has no critical chance so that damage is the same each
        // time.
        LivingEntity& gunner = *Bring("Enemy1", place);
        gunner.FC->isActive = false;
        gunner.SC->oVitalPoint = gunner.SC->cVitalPoint = DummyVital;
        SetStat(gunner, "CRI", 0);
        return gunner;
    }

    // The shot starts three units in front of the gunner and flies along -z, away from it.
    static Projectile& ShotOf(LivingEntity& gunner) {
        return Shoot("R0N3_Projectile", gunner, gunner.Position() + Vec3(0, 0, -3), -Axis::Forward);
    }
};

TEST_F(ShotsTest, AShotHurtsAllInItsBlastAndIsSpentByAContactButNotByABeam) {
    const struct {
        const char* name;
        Vec3 hitPos;
        // The two go together in each row: a shot that is spent also hurts the one who fired it,
        // and one that goes on does not.
        bool isSpent, hurtsItsOwner;
    } cases[] = {
        {"contact", {1, 2, 3}, true, true},
        {"at the attacker", HitAt::Attacker, true, true},
        {"along a ray", HitAt::Ray, false, false},
        {"raised", HitAt::Raised, false, false},
    };
    StartAs(Agent::NIX);
    LivingEntity& near = Dummy({4, 0, 0});
    LivingEntity& far = Dummy({-4, 0, 0});
    LivingEntity& gunner = Gunner({0, 0, 12});
    for (const auto& [name, hitPos, isSpent, hurtsItsOwner] : cases) {
        SCOPED_TRACE(name);
        // Vitality is filled up before each round, so that Lost counts this shot alone.
        for (LivingEntity* fighter : {&near, &far, &gunner}) fighter->SC->cVitalPoint = DummyVital;
        Projectile& shot = ShotOf(gunner);
        shot.CheckProjectile({near.Get<Collider>(), far.Get<Collider>(), gunner.Get<Collider>()}, hitPos, 0);
        EXPECT_GT(Lost(near), 0);
        EXPECT_EQ(Lost(far), Lost(near)) << "everyone in the blast is hurt alike";
        EXPECT_EQ(Lost(gunner) > 0, hurtsItsOwner);
        EXPECT_EQ(!shot.node->IsShown(), isSpent);
        // Shots of the last two rows are still shown here and must be put away by hand.
        shot.node->Hide();
    }
}

TEST_F(ShotsTest, AShotSparesItsOwnerAmongCratesAndInTheTowerUntilItIsSentBack) {
    // Among crates the owner is spared even after a counter. In the tower it is spared until the
    // shot has been countered, and on the plain stage it is hurt without one.
    const struct {
        StageType stage;
        bool isCountered, hurtsItsOwner;
    } cases[] = {
        {StageType::ON100, false, true},   {StageType::CRUSHBOX, false, false}, {StageType::CRUSHBOX, true, false},
        {StageType::LEGEND, false, false}, {StageType::LEGEND, true, true},
    };
    StartAs(Agent::NIX);
    LivingEntity& gunner = Gunner({0, 0, 12});
    for (const auto& [stage, isCountered, hurtsItsOwner] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", int(stage), isCountered));
        SDB::stageType = stage;
        gunner.SC->cVitalPoint = DummyVital;
        Projectile& shot = ShotOf(gunner);
        // Sets by hand the mark that an evade leaves on a shot it returns, as the next test
        // checks.
        if (isCountered) shot.Owner_Counter = &Hero();
        shot.CheckProjectile({gunner.Get<Collider>()}, gunner.Position(), 0);
        EXPECT_EQ(Lost(gunner) > 0, hurtsItsOwner);
        EXPECT_FALSE(shot.node->IsShown()) << "it bursts either way";
    }

    SDB::stageType = StageType::ON100;
    LivingEntity& dummy = Dummy({4, 0, 0});
    // A collider with the tag -1 swallows the shot: it is used up, but the dummy four units away
    // loses nothing.
    const Ref<Node> sink = Make(R"(<node tag="-1"><BoxCollider size="1 1 1"/></node>)");
    Projectile& shot = ShotOf(gunner);
    shot.CheckProjectile({sink->Get<Collider>()}, sink->Position(), 0);
    EXPECT_FALSE(shot.node->IsShown());
    EXPECT_EQ(Lost(dummy), 0);
}

TEST_F(ShotsTest, AnEvadeCountersAWindUpFirstAndOtherwiseSendsShotsBack) {
    StartAs(Agent::NIX);
    LivingEntity& gunner = Gunner({0, 0, 12});
    LivingEntity& brawler = Dummy({0, 0, 4});
    Skill& evade = *Hero().evade;
    Projectile& shot = Shoot("R0N3_Projectile", gunner, {3, 0, 0}, -Axis::Right);
    // The shot is stopped, so that speed found on it later can only come from the counter.
    shot.rb->SetVelocity({});

    // Both a wind-up and a shot are in reach now. The counter succeeds but leaves the shot at
    // rest; only when the brawler's flag is cleared does the next call turn to the shot.
    brawler.FC->isHitting = true;
    EXPECT_TRUE(evade.CheckCounter());
    EXPECT_EQ(Length(shot.rb->Velocity()), 0) << "the blow comes first";

    brawler.FC->isHitting = false;
    EXPECT_TRUE(evade.CheckCounter());
    // The returned shot heads for the gunner's impact position, not its node, at a speed of 70.
    const Vec3 back = Normalized(CalcImpactPos(gunner.Position()) - shot.node->Position());
    EXPECT_NEAR(Distance(shot.rb->Velocity(), back * 70.0f), 0, 0.01f);
    EXPECT_EQ(shot.Owner_Counter, &Hero());

    shot.node->Hide();
    Projectile& own = Shoot("R0N3_Projectile", Hero(), {3, 0, 0}, Axis::Right);
    own.rb->SetVelocity({});
    EXPECT_TRUE(evade.CheckCounter());
    EXPECT_GT(own.rb->Velocity().x, 69) << "one of the agent's own flies on away from it";

    own.node->Hide();
    // With the shots hidden and nobody winding up there is nothing left to counter.
    EXPECT_FALSE(evade.CheckCounter());
}

}  // namespace
