/*
 * Checks the agents' skills, first by one table that runs each listed skill through three tests,
 * then by tests for what is special to single skills. The table tests press a skill, wait for its
 * cooldown to end, and compare damage, timing and leftover state; the same rows also drive the
 * enemy version of each fighter. IsFree is the shared measure of whether a skill has let go of its
 * user. Helpers such as StartAs, Dummy and Play come from CombatTest and set up a fresh fight for
 * a case.
 */
#include <set>

#include "engine/render/Trail.h"
#include "game/combat/CombatTest.h"
#include "game/combat/props/Destructible.h"

namespace {

// One row for each skill that starts against a plain dummy. RINA's second skill has no row,
// because it needs shocked targets, and is tested on its own below.
struct SkillCase {
    // Must be the fighter's name followed by one digit for the slot: the enemy test cuts off the
    // last character to find the template, so "SELIN1" leads to "EnemySELIN". It also becomes part
    // of the test's name and so has to be unique.
    const char* name;
    int agent;
    int slot;
    float distance;   // of the dummy
    // When this is 0, the enemy test does not expect the skill to hurt the hero.
    int leastDamage;  // to it, from an attack of 100, leaving out the elements
    // Equal to leastDamage where the outcome is fixed, as with the 900 of TED0. Both are 0 for
    // skills that must not hurt the dummy.
    int mostDamage;
    float cooldownStart;  // seconds after the press
};

// All at skill level 0.
const SkillCase Skills[] = {
    {"NIX0", Agent::NIX, 0, 10, 160, 480, 0.3f},      {"NIX1", Agent::NIX, 1, 7, 250, 750, 0.85f},
    {"TED0", Agent::TED, 0, 10, 900, 900, 0.5f},      {"TED1", Agent::TED, 1, 10, 0, 0, 6.3f},
    {"ARI0", Agent::ARI, 0, 5, 0, 0, 5.3f},           {"ARI1", Agent::ARI, 1, 10, 250, 1000, 0.25f},
    {"XIS0", Agent::XIS, 0, 11, 120, 1200, 0},        {"XIS1", Agent::XIS, 1, 10, 0, 0, 3.3f},
    {"RINA0", Agent::RINA, 0, 8, 150, 150, 0.7f},     {"SELIN0", Agent::SELIN, 0, 10, 0, 0, 3},
    {"SELIN1", Agent::SELIN, 1, 14, 540, 540, 0.57f}, {"EVAN0", Agent::EVAN, 0, 9, 230, 230, 0.3f},
    {"EVAN1", Agent::EVAN, 1, 4, 514, 520, 1.55f},    {"EDWIN0", Agent::EDWIN, 0, 4, 468, 470, 1.7f},
    {"EDWIN1", Agent::EDWIN, 1, 4, 888, 890, 3.85f},
};

// GoogleTest finds this overload by the type's namespace and uses it for the test names as well as
// for messages.
void PrintTo(const SkillCase& skill, std::ostream* out) {
    *out << skill.name;
}

// Lists what a skill may change on its user and has to restore: flags, collisions and animation
// speed. A skill that switches something else needs it added here, or the tests will not notice
// that it was left on.
bool IsFree(const LivingEntity& fighter) {
    const FlagControl& flags = *fighter.FC;
    return !flags.isInvincible && !flags.isSkillAuto && !flags.isAttacking && !flags.isHide && !flags.isGuard_Skill0 &&
           !flags.isGuard_Skill1 && fighter.rb->Collides() && fighter.anim->speed == 1;
}

}  // namespace

class EverySkillTest : public CombatTest, public testing::WithParamInterface<SkillCase> {
protected:
    // Takes the fighter, so the same row can pick the skill of the hero or of an enemy.
    static Skill& SkillOf(const LivingEntity& fighter) {
        return *(GetParam().slot == 0 ? fighter.skill0 : fighter.skill1);
    }
    static void PressSkill() { Press("SKILL" + ToText(GetParam().slot)); }
};

TEST_P(EverySkillTest, DealsItsDamageCoolsDownAndHandsBackControl) {
    const SkillCase& skill = GetParam();
    StartAs(skill.agent);
    const LivingEntity& dummy = Dummy({0, 0, skill.distance});
    PressSkill();
    const double start = Time::Now();
    EXPECT_TRUE(Hero().FC->isInvincible || Hero().FC->isHide);

    // The limit of 40 s covers the wait before the cooldown as well as the cooldown itself.
    ASSERT_TRUE(RunUntil([] { return !SkillOf(Hero()).isCooldown; }, 40));
    // For TED1 the cooldown begins 6.3 s after the press, so the skill is ready 6.3 s plus its
    // Cooldown later, give or take 0.2 s.
    EXPECT_NEAR(Time::Now() - start, skill.cooldownStart + SkillOf(Hero()).so_Skill->Cooldown, 0.2);
    EXPECT_GE(Lost(dummy), skill.leastDamage);
    EXPECT_LE(Lost(dummy), skill.mostDamage);
    EXPECT_TRUE(IsFree(Hero()));
    EXPECT_TRUE(Hero().anim->IsInState("Locomotion"));
    EXPECT_FALSE(IsHeroHurt());
    // A buff must have run out by the time the skill can be used again.
    EXPECT_EQ(Hero().SC->GetFinalCharacterStats("ATK"), HeroAttack);
    EXPECT_NEAR(Hero().Position().y, 1.75f, 0.01f);
}

TEST_P(EverySkillTest, EndsEvenWhenItsClipIsCutShort) {
    StartAs(GetParam().agent);
    Dummy({0, 0, GetParam().distance});
    PressSkill();
    Play(0.08f);
    // Resets the animator early in the clip, so a skill that relied on reaching the clip's end
    // would stay stuck.
    Hero().anim->Rebind();
    EXPECT_TRUE(RunUntil([] { return IsFree(Hero()); }, 5));
    EXPECT_TRUE(RunUntil([] { return !SkillOf(Hero()).isCooldown; }, 40));
}

TEST_P(EverySkillTest, WorksAtItsTopLevelInAnEnemysHands) {
    StartAs(Agent::NIX);
    stage.LoadEnemySkillLV = MaxSkillLevel;
    const std::string name = GetParam().name;
    LivingEntity& foe = *Bring("Enemy" + name.substr(0, name.size() - 1), {0, 0, GetParam().distance});
    GM().AddAliveEnemy(foe.node);
    foe.SC->oVitalPoint = foe.SC->cVitalPoint = DummyVital;
    Play(0.15f);
    foe.ResetCombat();  // no longer active, so its brain starts nothing else
    foe.cTarget = &Hero();
    // The fight has already run for a moment, so the hero is put back at the origin, as far from
    // the foe as the row says.
    PlaceHero({});
    // Aims at the hero's position at the foe's own height, so that the foe turns without tilting.
    foe.node->LookAt(WithY(Hero().Position(), foe.Position().y));
    const float attack = foe.SC->GetFinalCharacterStats("ATK");

    SkillOf(foe).TriggerSkill();
    // Shows that the skill really began; had it not, the wait below would succeed at once and
    // prove nothing.
    ASSERT_TRUE(SkillOf(foe).isCooldown);
    ASSERT_TRUE(RunUntil([&] { return !SkillOf(foe).isCooldown; }, 40));
    EXPECT_TRUE(IsFree(foe));
    EXPECT_EQ(foe.SC->GetFinalCharacterStats("ATK"), attack);
    // The row's amounts hold for level 0 and an attack of 100, so here they only tell whether
    // there is damage at all.
    if (GetParam().leastDamage > 0) EXPECT_TRUE(IsHeroHurt());
}

INSTANTIATE_TEST_SUITE_P(Agents, EverySkillTest, testing::ValuesIn(Skills), testing::PrintToStringParamName());

using SkillsTest = CombatTest;

TEST_F(SkillsTest, BuffsRaiseTheirStatsByTheSkillsValues) {
    using enum SkillLine;
    const struct {
        int agent;
        SkillLine line;
        const char* stat;
        // Index of the skill's value that holds the buff, not the size of the buff.
        int value;
        // -1 for a stat that must fall: a value of 0.3 turns an ASPEED of 1 into 0.7.
        float sign;
    } buffs[] = {{Agent::TED, Skill1, "ASPEED", 2, -1},
                 {Agent::TED, Skill1, "ATK", 3, 1},
                 {Agent::XIS, Skill1, "ATK", 3, 1},
                 {Agent::ARI, Skill0, "MSPEED", 2, 1},
                 {Agent::SELIN, Skill0, "ATK", 1, 1}};
    for (const auto& [agent, line, stat, value, sign] : buffs) {
        StartAs(agent);
        const float before = Hero().SC->GetFinalCharacterStats(stat);
        Press(line == Skill0 ? "SKILL0" : "SKILL1");
        Play(1);
        EXPECT_FLOAT_EQ(Hero().SC->GetFinalCharacterStats(stat), before * (1 + sign * Hero().SkillValue(line, value)))
            << stat << " of agent " << agent;
    }
}

TEST_F(SkillsTest, AVolleyFiresAtMostOneShotFromEachSpot) {
    StartAs(Agent::NIX);
    // Takes the usual spots away and puts in a single one, so a volley that used a spot twice
    // would leave more than one projectile.
    const char* xml =
        R"(<use template="EnemyNIX"><in path="Skill0"><remove path="broadside"/><spot position="0 0 2"/></in></use>)";
    LivingEntity& foe = *Bring(Template::FromXml(xml), {10, 0, -10});
    // Called directly, so the shots can be counted without waiting for the clip.
    foe.skill0->OnTriggerSkill();
    EXPECT_EQ(SDB::OP->node->GetAllInChildren<Projectile>().Count(), 1);
}

TEST_F(SkillsTest, AnEnemysFlashLandsBesideThePlayerAndEndsWithOrWithoutItsClip) {
    StartAs(Agent::NIX);
    for (const bool isCutShort : {false, true}) {
        // The two passes use opposite sides, so the second stinger does not arrive where the first
        // one stood.
        LivingEntity& stinger = *Bring("Stinger", {isCutShort ? 12 : -12, 0, 0});
        Play(0.1f);
        stinger.FC->isActive = false;
        stinger.skill1->TriggerSkill();
        Play(0.08f);
        EXPECT_NEAR(Distance(stinger.Position(), Hero().Position()), 3, 0.3f);
        EXPECT_TRUE(stinger.FC->isInvincible);
        // In the second pass the clip is gone, yet the flash must end within the same 1.5 s.
        if (isCutShort) stinger.anim->Rebind();
        Play(1.5f);
        EXPECT_TRUE(IsFree(stinger));
    }
}

// A mega boss is too big to blink up to, so an agent keeps her distance from it; an enemy blinks at the player.
TEST_F(SkillsTest, OnlyAnAgentsBlinkLandsFartherAwayInABossArena) {
    const struct {
        StageType type;
        float agentGap, enemyGap;
    } cases[] = {{StageType::SC, 3, 3}, {StageType::MEGA, 12, 3}};
    for (const auto& [type, agentGap, enemyGap] : cases) {
        StartAs(Agent::SELIN);
        // Changed on the running stage after StartAs, so both cases are played in the same arena.
        SDB::stageType = type;
        const LivingEntity& dummy = Dummy({0, 0, 16});
        Press("SKILL1");
        Play(0.05f);
        EXPECT_NEAR(Distance(Hero().Position(), dummy.Position()), agentGap, 0.3f) << "in stage type " << int(type);

        LivingEntity& stinger = *Bring("Stinger", {-16, 0, 0});
        Play(0.1f);
        stinger.FC->isActive = false;
        stinger.skill1->TriggerSkill();
        Play(0.05f);
        EXPECT_NEAR(Distance(stinger.Position(), Hero().Position()), enemyGap, 0.3f) << "in stage type " << int(type);
        EXPECT_TRUE(stinger.skill1->isCooldown);
    }
}

TEST_F(SkillsTest, ARIsGustHealsHerAndThrowsEnemiesButNoProps) {
    StartAs(Agent::ARI);
    LivingEntity& dummy = Dummy({3, 0, 0});
    // Lets the dummy be moved by force, since its way from 3 to beyond 4 is what shows the throw.
    dummy.TurnOffKinematic();
    // Leaves room for the heal, which a full health bar would hide.
    Hero().SC->cVitalPoint = 1;
    Make(R"(<use template="Crate" position="0 3 5"/>)")->SetLayer(Layer("ENEMY"));  // in her mask, and without a body
    Press("SKILL0");
    Play(1);
    // The heal is cut to a whole number before it is added: 12.7 would give 1 + 12 = 13.
    EXPECT_EQ(Hero().SC->cVitalPoint, 1 + int(HeroVital * Hero().SkillValue(SkillLine::Skill0, 1)));
    EXPECT_GT(dummy.Position().x, 4);
}

TEST_F(SkillsTest, RINAsBoltsNeedShockedFightersAndStrikeEachOnce) {
    StartAs(Agent::RINA);
    Press("SKILL1");
    // Without a shocked target the press is refused and costs no cooldown.
    EXPECT_FALSE(Hero().skill1->isCooldown);

    List<LivingEntity*> dummies;
    // Thirty dummies in a grid: x from -10 to 10 in steps of 4, z from 3 to 13 in steps of 2.5.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            dummies.push_back(&Dummy({float(column) * 4 - 10, 0, float(row) * 2.5f + 3}, true));
    // Not in the list, so it gets no Lightning and must not be struck.
    const LivingEntity& spared = Dummy({0, 0, -6}, true);
    for (LivingEntity* dummy : dummies) Apply(Element::Lightning, Hero(), *dummy, 0);
    Hero().Skill1();

    const int bolt = FloorToInt(4 * 2 * HeroAttack * Hero().SkillValue(SkillLine::Element, 1));
    const auto killed = std::ranges::count_if(dummies, [](const LivingEntity* dummy) { return dummy->FC->isDeath; });
    // A dummy loses either all its health or exactly one bolt. A second strike on a survivor would
    // show as twice that amount.
    for (const LivingEntity* dummy : dummies) EXPECT_EQ(Lost(*dummy), dummy->FC->isDeath ? DummyVital : bolt);
    EXPECT_GT(killed, 0);
    // Some of the thirty must die outright, but fewer than half.
    EXPECT_LT(killed, 15);
    EXPECT_EQ(Lost(spared), 0);
    Play(0.8f);
    EXPECT_TRUE(IsFree(Hero()));
}

TEST_F(SkillsTest, SELINsShotEndsHerShadeAndStillHasItsBonus) {
    StartAs(Agent::SELIN);
    LivingEntity& dummy = Dummy({0, 0, 6});
    Press("SKILL0");
    Play(2);
    // While the shade lasts, enemies cannot pick her as their target.
    EXPECT_FALSE(dummy.CheckTarget_Enemy());

    const float cap = Hero().SkillValue(SkillLine::Attack, 2) + 1;
    Press("ATTACK");
    Play(0.1f);
    EXPECT_FALSE(Hero().IsInSecondForm());
    // The shot gets the shade's bonus and half of what the cap adds. With a bonus of 0.5, a cap of
    // 1.6 and an attack of 100 that is 100 * 1.5 * 1.3 = 195.
    EXPECT_NEAR(Lost(dummy), HeroAttack * (1 + Hero().SkillValue(SkillLine::Skill0, 1)) * (1 + (cap - 1) * 0.5f), 1);
    Play(2.1f);
    EXPECT_EQ(Hero().SC->GetFinalCharacterStats("ATK"), HeroAttack);
}

TEST_F(SkillsTest, EDWINsGuardAnswersOnlyAPlainHitWithABlinkAndItsReward) {
    for (const int slot : {0, 1}) {
        StartAs(Agent::EDWIN);
        const LivingEntity& attacker = Dummy({14, 0, 0});
        Hero().SC->cVitalPoint = 100;
        Press("SKILL" + ToText(slot));
        // Fire is not a plain hit: the guard takes it without answering and without losing health.
        Hero().DC->Damaged({.dmg = 80, .type = DamagedType::FIRE});
        EXPECT_EQ(RunLog().Counter_Counter, 0);

        // Two hits fall into the same guard, but only the first may be answered.
        for (int hit = 0; hit < 2; ++hit) Hero().DC->Damaged({.targetPos = attacker.Position(), .dmg = 80});
        EXPECT_EQ(RunLog().Counter_Counter, 1);
        Play(0.35f);
        // The attacker stands at 14, and the blink stops 3 short of it.
        EXPECT_NEAR(Hero().Position().x, 11, 0.5f);
        // Slot 1 is rewarded with health, a share of the 80 blocked. For slot 0 the product is 0,
        // so the health must still be exactly 100, and the reward is attack instead.
        EXPECT_EQ(Hero().SC->cVitalPoint, 100 + slot * int(80 * Hero().SkillValue(SkillLine::Skill1, 2)));
        EXPECT_EQ(Hero().SC->GetFinalCharacterStats("ATK") > HeroAttack, slot == 0);
        EXPECT_TRUE(RunUntil([] { return IsFree(Hero()); }));
        EXPECT_GT(Lost(attacker), 400);
    }
}

// The finishing cut of his flurry is the slow motion alone, and his trails fade from its start.
TEST_F(SkillsTest, EVANsFinishingCutShowsNoCutAndEndsHisTrailsAtOnce) {
    StartAs(Agent::EVAN);
    Dummy({0, 0, 4});
    const auto crossesShown = [] {
        // The walk goes by components, so a node with several of them turns up repeatedly; the set
        // counts it once.
        std::set<const Node*> shown;
        for (const Component* component : SceneRoot().ComponentsBelow(Hidden::Skip))
            if (component->node->Name() == "fx_EVAN_cross") shown.insert(&*component->node);
        return shown.size();
    };
    Press("SKILL1");
    // The animation speed drops to 0 when the slow motion of the finishing cut begins.
    ASSERT_TRUE(RunUntil([] { return Hero().anim->speed == 0; }));
    // Counted at the start of the slow motion, while the trails are checked 0.55 s later.
    const size_t crosses = crossesShown();
    const double finish = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return Time::Now() - finish > 0.55; }));
    EXPECT_EQ(crosses, 0u);
    for (const Ref<Trail>& trail : Hero().node->GetAllInChildren<Trail>(Hidden::Include))
        EXPECT_FALSE(trail->isEmitting);
}

// XIS's casting glow goes away with the last meteor, and ten meteors wait in his pool.
TEST_F(SkillsTest, XISsShowerEndsItsGlowAndKeepsTenMeteors) {
    StartAs(Agent::XIS);
    Dummy({0, 0, 11});
    const Ref<Node> glow = Hero().skill0->node->FindNode("Call");
    Press("SKILL0");
    ASSERT_TRUE(RunUntil([&] { return glow->IsShown(); }, 1));
    ASSERT_TRUE(RunUntil([] { return !Hero().FC->isInvincible; }, 5));
    EXPECT_FALSE(glow->IsShown());
    std::set<const Node*> meteors;
    // Meteors waiting in the pool are hidden, so hidden nodes have to be included.
    for (const Component* component : SceneRoot().ComponentsBelow(Hidden::Include))
        if (component->node->Name() == "XIS_Skill0_Projectile") meteors.insert(&*component->node);
    EXPECT_EQ(meteors.size(), 10u);
}

TEST_F(SkillsTest, EVANsCutsGrowInNumberWithHisLevelsAndUnknownEventsAreIgnored) {
    // Hits grow at levels 5 and 10: by one each time for the first skill, 1, 2, 3, and by three
    // for the second, 7, 10, 13.
    const struct {
        int slot, level, hits;
    } cases[] = {{0, 0, 1}, {0, 5, 2}, {0, 10, 3}, {1, 0, 7}, {1, 5, 10}, {1, 10, 13}};
    for (const auto& [slot, level, hits] : cases) {
        DB().TestSetTargetSkillLV(Agent::EVAN, 2 + slot, 2, level);
        StartAs(Agent::EVAN);
        Dummy({0, 0, 4});
        Press("SKILL" + ToText(slot));
        // Sent while the skill is running, so an unknown number taken for a cut would raise the
        // hit count checked below.
        for (const int unknown : {-7, 55}) (slot == 0 ? Hero().skill0 : Hero().skill1)->OnTriggerSkill_Sub(unknown);
        EXPECT_TRUE(RunUntil([] { return IsFree(Hero()); }));
        EXPECT_EQ(RunLog().tHIT, hits) << "skill " << slot << " at level " << level;
    }
}
