/*
 * Checks the evade of every agent: the dash with its short invincibility, its cooldown, and the
 * counter it makes against a blow or a shot. The parameter is the agent's index, so the
 * expectations branch on whether that agent is melee. Two further tests cover the lowest rank,
 * where counters are locked, and an evade used during a skill.
 */
#include "game/combat/CombatTest.h"

class EvadesTest : public CombatTest, public testing::WithParamInterface<int> {
protected:
    // Relies on the order of the Agent values: EVAN and those after him are melee.
    static bool IsMelee() { return GetParam() >= Agent::EVAN; }
};

TEST_P(EvadesTest, DashesInvincibleAndCoolsDown) {
    StartAs(GetParam());
    Dummy({12, 0, 0});
    Press("EVADE");
    Play(0.15f);
    // Lands in the middle of the dash; by 0.3 s the invincibility must be gone again.
    Hero().DC->Damaged({.dmg = 50});
    EXPECT_FALSE(IsHeroHurt());
    Play(0.15f);
    EXPECT_FALSE(Hero().FC->isInvincible || Hero().FC->isEvade);
    // The dummy stands at +12, so +6 is towards it and -6 away from it.
    const bool goesForward = IsMelee() || GetParam() == Agent::SELIN;
    EXPECT_NEAR(Hero().Position().x, goesForward ? 6 : -6, 2);

    // 0.3 s have passed since the press, so this stops at the cooldown plus 0.1 s. Still cooling
    // then shows that the cooldown starts after the press; at plus 0.4 s it must be over.
    Play(Hero().evade->so_Skill->Cooldown - 0.2f);
    EXPECT_TRUE(Hero().evade->isCooldown);
    Play(0.3f);
    EXPECT_FALSE(Hero().evade->isCooldown);
    EXPECT_TRUE(Hero().anim->IsInState("Locomotion"));
}

TEST_P(EvadesTest, CountersABlowWithItsElementAndSendsAShotBack) {
    StartAs(GetParam());
    LivingEntity& attacker = Dummy({3, 0, 0}, true);
    // Marks the attacker as being in mid-blow, which turns the evade into a counter.
    attacker.FC->isHitting = true;
    Press("EVADE");
    Play(0.05f);
    EXPECT_EQ(RunLog().Counter_Counter, 1);
    EXPECT_GT(Lost(attacker), 0);
    EXPECT_TRUE(MGEffect::Find(Hero().SC->indexElement, attacker));
    Play(2.5f);
    EXPECT_EQ(Length(Level(Hero().Position())) < 0.5f, IsMelee()) << "a melee counter is made on the spot";

    PlaceHero({});
    LivingEntity& gunner = *Bring("Enemy1", {-14, 0, 0});
    // Keeps the gunner from acting, so the one shot in play is the shot sent from the test.
    gunner.FC->isActive = false;
    const Projectile& shot = Shoot("R0N3_Projectile", gunner, {-4.5f, 0, 0}, Axis::Right);
    Press("EVADE");
    Play(0.6f);
    EXPECT_EQ(shot.Owner_Counter, &Hero());
    EXPECT_LT(gunner.SC->cVitalPoint, gunner.SC->oVitalPoint);
    EXPECT_FALSE(IsHeroHurt());
}

INSTANTIATE_TEST_SUITE_P(Agents, EvadesTest, testing::Range(0, Agent::Count));

using CounterTest = CombatTest;

TEST_F(CounterTest, CountersAndSkillsAreLockedAtTheFirstRank) {
    StartAs(Agent::NIX, 0);
    // The same blow that other ranks can counter.
    Dummy({3, 0, 0}, true).FC->isHitting = true;
    for (const char* button : {"SKILL0", "SKILL1", "EVADE"}) Press(button);
    Play(0.3f);
    EXPECT_EQ(RunLog().Counter_Counter + RunLog().Counter_Skill0 + RunLog().Counter_Skill1, 0);
}

TEST_F(CounterTest, AnEvadeDoesNotEndASkillsInvincibility) {
    StartAs(Agent::XIS);
    Press("SKILL1");
    Play(0.8f);
    Press("EVADE");
    Play(0.3f);
    Press("SKILL0");
    // Ends 2.3 s after SKILL1 and 1.5 s after the evade, whose own invincibility lasts under 0.3
    // s, so a skill must be what still holds the flag.
    Play(1.2f);
    EXPECT_TRUE(Hero().FC->isInvincible);
}
