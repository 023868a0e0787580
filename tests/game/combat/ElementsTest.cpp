/*
 * Applies each element to dummies and checks what it leaves behind: damage over time, slowed or
 * stopped movement, spreading to neighbours, and a clean end. Expected amounts come from the
 * attacker's skill values, so they follow the records. The tests measure by game time, which makes
 * the moment of each check part of the rule. The last one covers the vortex, which pulls fighters
 * in and wears down those at its core.
 */
#include "game/combat/CombatTest.h"
#include "game/combat/projectiles/Vortex.h"
#include "game/run/LegendData.h"

namespace {

// In the tests below, 1 scales the hit, 3 sets the strength of what follows and 4 is how long that
// lasts in seconds.
float ElementValue(const LivingEntity& fighter, int k) {
    return fighter.SkillValue(SkillLine::Element, k);
}

}  // namespace

using ElementsTest = CombatTest;

TEST_F(ElementsTest, ABurnTicksEverySecondIsRefreshedAndSpreadsWithItsDamage) {
    StartAs(Agent::NIX);
    LivingEntity& burning = Dummy({0, 0, 8}, true);
    Apply(Element::Fire, Hero(), burning);
    // The dummy's element is nature, which is weak to fire, hence the 1.2.
    const float hit = ElementValue(Hero(), 1) * HeroAttack * 1.2f;
    // The tick is a share of the unrounded hit and is only then cut to whole points.
    const int tick = FloorToInt(hit * ElementValue(Hero(), 3));
    const int ticks = CeilToInt(ElementValue(Hero(), 4));
    Play(1.5f);
    EXPECT_EQ(Lost(burning), FloorToInt(hit) + tick);

    // A second fire with no damage of its own restarts the burning time but keeps the old tick, so
    // the one tick so far is followed by a full set.
    Apply(Element::Fire, Hero(), burning, 0);
    Play(float(ticks) + 1);
    EXPECT_EQ(Lost(burning), FloorToInt(hit) + tick * (1 + ticks));
    EXPECT_FALSE(MGEffect::Find(Element::Fire, burning));

    LivingEntity& neighbour = Dummy({1.5f, 0, 8}, true);
    // Immunity does not keep off the damage that spreads from a burning neighbour: one tick
    // arrives within 2.1 seconds.
    neighbour.FC->isImmuneFire = true;
    Apply(Element::Fire, Hero(), burning);
    Play(2.1f);
    EXPECT_EQ(Lost(neighbour), tick);
}

TEST_F(ElementsTest, AShockTicksFiveTimesASecondChainsAndListsItsFighters) {
    StartAs(Agent::RINA);
    LivingEntity& shocked = Dummy({0, 0, 8}, true);
    LivingEntity& neighbour = Dummy({1.5f, 0, 8}, true);
    Apply(Element::Lightning, Hero(), shocked, 1000);
    const int hit = Lost(shocked);
    // Here the share is taken of the whole points actually lost.
    const int tick = FloorToInt(float(hit) * ElementValue(Hero(), 3));
    // Ticks come every 0.2 seconds, so four have fallen by 0.9.
    Play(0.9f);
    EXPECT_EQ(Lost(shocked), hit + 4 * tick);
    EXPECT_EQ(GM().mgControl->affectedList.Count(), 1);
    Play(0.45f);
    EXPECT_EQ(Lost(neighbour), tick);
    EXPECT_EQ(GM().mgControl->affectedList.Count(), 2);

    // A fighter that dies leaves the list at once, without waiting for its shock to run out.
    neighbour.DC->Damaged({.type = DamagedType::INSTANT_DEATH});
    EXPECT_EQ(GM().mgControl->affectedList.Count(), 1);
    Play(ElementValue(Hero(), 4));
    EXPECT_TRUE(GM().mgControl->affectedList.empty());
}

TEST_F(ElementsTest, WindFrostAndEarthHoldAFighterBackAndLetGo) {
    StartAs(Agent::TED);
    const float frost = ElementValue(Hero(), 3);
    // Frost slows walking and animation but lengthens the attack interval, so that factor is above
    // 1. Material leaves both stats alone and works through the stun and a stopped animation.
    const struct {
        int element;
        float walk, interval, animation;
    } cases[] = {
        {Element::Nature, 0.7f, 1, 1}, {Element::Water, 1 - frost, 1 + frost, 1 - frost}, {Element::Material, 1, 1, 0}};
    LivingEntity& dummy = Dummy({0, 0, 8}, true);
    const auto share = [&](const char* stat) {
        return dummy.SC->GetFinalCharacterStats(stat) / dummy.SC->characterStats.GetOStats(stat);
    };
    for (const auto& [element, walk, interval, animation] : cases) {
        SCOPED_TRACE(element);
        Apply(element, Hero(), dummy);
        // Checks just before the effect ends; the further second then goes past the end.
        Play(ElementValue(Hero(), 4) - 0.2f);
        EXPECT_FLOAT_EQ(share("MSPEED"), walk);
        EXPECT_FLOAT_EQ(share("ASPEED"), interval);
        EXPECT_FLOAT_EQ(dummy.anim->speed, animation);
        EXPECT_EQ(dummy.FC->isStun, element == Element::Material);
        Play(1);
        EXPECT_EQ(share("MSPEED") * share("ASPEED") * dummy.anim->speed, 1);
        EXPECT_FALSE(dummy.FC->isStun);
    }

    dummy.FC->isImmuneNature = true;
    const int lost = Lost(dummy);
    // Immunity refuses the lasting effect, but the hit itself still takes vitality.
    Apply(Element::Nature, Hero(), dummy);
    EXPECT_GT(Lost(dummy), lost);
    EXPECT_FALSE(MGEffect::Find(Element::Nature, dummy));
}

TEST_F(ElementsTest, TheDeepestFrostStopsAFighterButNeverReversesIt) {
    StartAs(Agent::NIX);
    LivingEntity& enemy = *Bring("Enemy101", {0, 0, 12});
    // Stage type and legend value must be in place before the frost is applied. Both speeds have
    // to stop at exactly 0, as a negative factor would turn walking and animation backwards.
    SDB::stageType = StageType::LEGEND;
    DB().legendData->kvsList.SetValue("3", "ELEMENT1", 0.4f);
    Apply(Element::Water, enemy, Hero());
    EXPECT_EQ(Hero().SC->GetFinalCharacterStats("MSPEED"), 0);
    EXPECT_EQ(Hero().anim->speed, 0);
}

TEST_F(ElementsTest, AVortexGrindsItsCoreAndAHeavyFighterSheltersThoseFoundAfterIt) {
    StartAs(Agent::ARI);
    // The light and the sheltered fighter stand equally far from the centre. What sets them apart
    // is that one was made before the heavy fighter and the other after it.
    LivingEntity& light = Dummy({5, 0, 8});
    LivingEntity& heavy = Dummy({0, 0, 8});
    LivingEntity& sheltered = Dummy({-5, 0, 8});
    SetStat(heavy, "MASS", 12);
    // Bring leaves fighters kinematic, so these two are released for the vortex to be able to move
    // them.
    for (LivingEntity* loose : {&light, &sheltered}) loose->TurnOffKinematic();

    const Ref<Node> vortex = Make(R"(<node position="0 3.5 8"><Vortex layerMask="ENEMY"/></node>)");
    vortex->Get<Vortex>()->SetActiveVortex(Hero(), 3, 1000);
    Play(3);
    EXPECT_LT(light.Position().x, 3);
    EXPECT_FLOAT_EQ(sheltered.Position().x, -5);
    // These dummies have no element, so no matchup factor enters the tick.
    const int tick = FloorToInt(1000 * ElementValue(Hero(), 1) * ElementValue(Hero(), 3));
    // Dividing whole numbers gives the count of ticks, about 8 in three seconds.
    const int ticks = Lost(heavy) / tick;
    EXPECT_NEAR(ticks, 8, 1);
}
