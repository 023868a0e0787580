/*
 * Checks the numbers of a fight: how stats and skill values are put together, what a hit takes
 * off, how defence and elements change it, and when stun, regeneration and breakable props take
 * effect. Most tests start through StartAs, which fixes the attack at 100 and sets criticals,
 * defence and regeneration to zero, so that expected values can be worked out by hand. Hits then
 * go through Damaged or straight into the stats of a dummy, and the run log keeps totals across
 * the hits of a test.
 */
#include "game/combat/CombatTest.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/combat/props/Destructible.h"

using DamageTest = CombatTest;

TEST_F(DamageTest, StatsComeFromRecordLevelRankAndEquipment) {
    DB().SetSelectedAgentLV(10);
    DB().SetAgentRANK(0, 2);
    // StartAs would not do here, as it clears the modifiers and overwrites the attack with 100.
    StartEmpty();
    Hero().SC->InitCharacterStats();
    const CharacterData& base = Hero().soCharacterInfo->characterOriginalData;
    const CharacterData& rank = Hero().soCharacterInfo->characterDataList[2];
    const auto worn = [](int slot) { return DB().dicEquipment.At(slot * 10)->valueList[0]; };
    // The 10 is the level set above, multiplied by the growth per level of the rank. Equipment
    // adds a share to attack, defence and vitality, but a plain amount to criticals and walking
    // speed.
    const std::pair<const char*, float> stats[] = {
        {"ATK", (base.ATK + rank.ATK * 10) * (1 + worn(EquipSlot::Weapon))},
        {"DEF", rank.DEF * (1 + worn(EquipSlot::Head))},
        {"VITAL", (base.VITAL + rank.VITAL * 10) * (1 + worn(EquipSlot::Body))},
        {"CRI", rank.CRI + worn(EquipSlot::Arms)},
        {"MSPEED", base.MSPEED + worn(EquipSlot::Legs)},
        {"ASPEED", base.ASPEED * rank.ASPEED},
    };
    for (const auto& [stat, value] : stats) EXPECT_FLOAT_EQ(Hero().SC->GetFinalCharacterStats(stat), value) << stat;
}

// The player's values follow the skill level in play, which a trial lends; a plain enemy's follow its element alone.
TEST_F(DamageTest, SkillValuesFollowTheLevelInPlayOrAPlainEnemysElement) {
    StartAs(Agent::NIX);
    const SO_Skill& skill = *DB().listDicSkill.At(DBHelper::MakeSkillKey(Agent::NIX, int(SkillLine::Element)));
    const auto atLevel = [&](int level) {
        return DBHelper::GetSkillRankData(skill, ElementValue::Effect).SkillValue[level];
    };
    // If both levels had the same value, the checks below would pass whichever level was used.
    ASSERT_NE(atLevel(1), atLevel(3));
    DB().TestSetTargetSkillLV(Agent::NIX, int(SkillLine::Element), ElementValue::Effect, 3);
    EXPECT_EQ(Hero().SkillValue(SkillLine::Element, ElementValue::Effect), atLevel(3));
    const StageInfo* const run = SDB::cStageInfo;
    const auto [group, type] = std::pair(SDB::stageGroup, SDB::stageType);
    const StageInfo trial{.isTrialAgent = true, .trialAgentIndex = Agent::NIX, .trialAgentSkillLV = 1};
    SDB::SetStageInfo(StageGroup::STORY, StageType::TRIAL, trial);
    // The player's own level is still 3, yet the trial's level 1 counts while the trial is the
    // stage in play.
    EXPECT_EQ(Hero().SkillValue(SkillLine::Element, ElementValue::Effect), atLevel(1));
    SDB::SetStageInfo(group, type, *run);

    LivingEntity& enemy = Dummy({0, 0, 8});
    const SO_CharacterInfo* const authored = enemy.soCharacterInfo;
    // The element is changed on a copy, because the authored record is shared data. The copy dies
    // with this function, so the enemy gets its own record back at the end.
    SO_CharacterInfo kind = *authored;
    enemy.soCharacterInfo = &kind;
    const struct {
        int element;
        // Chance is 0.3 whatever the element. Extent is 2 except for nature and material, and
        // effect is 0.1 except for water and for no element.
        float effect, extent;
    } cases[] = {{Element::Fire, 0.1f, 2},      {Element::Nature, 0.1f, 6}, {Element::Material, 0.1f, 0.5f},
                 {Element::Lightning, 0.1f, 2}, {Element::Water, 0.7f, 2},  {Element::None, 0, 2}};
    for (const auto& [element, effect, extent] : cases) {
        kind.characterOriginalData.ELEMENT_INDEX = element;
        EXPECT_EQ(enemy.SkillValue(SkillLine::Element, ElementValue::Chance), 0.3f) << element;
        EXPECT_EQ(enemy.SkillValue(SkillLine::Element, ElementValue::Effect), effect) << element;
        EXPECT_EQ(enemy.SkillValue(SkillLine::Element, ElementValue::Extent), extent) << element;
    }
    EXPECT_EQ(enemy.SkillValue(SkillLine::Evade, EvadeValue::CounterReach), 0);
    enemy.soCharacterInfo = authored;
}

TEST_F(DamageTest, ModifiersAddThenMultiplyAndOnlyBuffsAreTemporary) {
    StartAs(Agent::NIX);
    StatsControl& stats = *Hero().SC;
    stats.AddDicPlus("ATK", "LEGEND", "perk", 20);
    stats.AddDicMulti("ATK", "BUFF", "rage", 0.9f);
    // The same name replaces the earlier share, and shares are summed before they multiply: (100 +
    // 20) * (1 + 0.1 - 0.3) = 96. Had both rages counted, the result would be 204.
    stats.AddDicMulti("ATK", "BUFF", "rage", 0.1f);
    stats.AddDicMulti("ATK", "DEBUFF", "curse", -0.3f);
    EXPECT_FLOAT_EQ(stats.GetFinalCharacterStats("ATK"), 96);

    SetStat(Hero(), "VITAL", 1000);
    stats.AddDicMulti("VITAL", "BUFF", "vigour", 0.5f);
    // Dropping the buff brings the maximum back to 1000, but the current points keep the 1500 they
    // had under it.
    stats.RemoveDicMulti("VITAL", "vigour");
    EXPECT_EQ(stats.GetFinalCharacterStats("VITAL"), 1000);
    EXPECT_EQ(stats.cVitalPoint, 1500);

    stats.cVitalPoint = 1;
    // Takes away the buff and the debuff but keeps the perk's 20, and also refills the vitality
    // that was just set to 1.
    stats.RemoveTempAll();
    EXPECT_FLOAT_EQ(stats.GetFinalCharacterStats("ATK"), stats.characterStats.GetOStats("ATK") + 20);
    EXPECT_EQ(stats.cVitalPoint, stats.oVitalPoint);
}

TEST_F(DamageTest, AHitBecomesWholeVitalPointsAndAText) {
    using enum DamagedType;
    // Fractions are dropped before a critical doubles the hit: 57.6 becomes 57 and then 114, not
    // 115. A hit of 0.9 therefore costs nothing and shows no text. A percentage is taken of the
    // full 1000. The deadly case has to stay last, since the same dummy takes all the hits.
    const struct {
        Damage hit;
        int lost;
        List<std::string> texts;
    } cases[] = {
        {{.dmg = 0.9f}, 0, {}},
        {{.dmg = 57.6f, .isCritical = true}, 114, {"114", "CRITICAL"}},
        {{.dmg = 12, .type = WATER, .indexSW = Matchup::Weak}, 12, {"WEAK 12"}},
        {{.dmg = 12, .type = FIRE, .isExtra = true, .indexSW = Matchup::Resist}, 12, {"RESIST 12"}},
        {{.dmg = 0.25f, .type = PERCENT_DMG}, 250, {"FATAL 250"}},
        {{.type = INSTANT_DEATH}, 1000, {"INSTANT KILL!!!"}},
    };
    StartAs(Agent::NIX);
    StatsControl& stats = *Dummy({0, 0, 8}).SC;
    for (const auto& [hit, lost, texts] : cases) {
        // The texts of the previous hit must be gone before the next, because DamageTexts collects
        // whatever is still shown.
        Play(1);
        stats.oVitalPoint = stats.cVitalPoint = 1000;
        stats.Owner->DC->Damaged(hit);
        EXPECT_EQ(stats.cVitalPoint, 1000 - lost);
        EXPECT_FLOAT_EQ(stats.Owner->cVitalQuad->GetVitalPercent(), 1 - lost / 1000.0f);
        // The order in which the texts are found does not matter, only that the same ones are
        // there.
        EXPECT_TRUE(std::ranges::is_permutation(DamageTexts(), texts)) << Join(DamageTexts(), ", ");
    }
    EXPECT_TRUE(stats.Owner->FC->isDeath);
    EXPECT_EQ(RunLog().tHIT, 5) << "a tick is no hit";
}

TEST_F(DamageTest, DefenceElementsAndOverkill) {
    StartAs(Agent::NIX);
    LivingEntity& dummy = Dummy({0, 0, 8});
    // Defence of 30 leaves 70 of 100 and an equal defence leaves nothing. Beyond that the result
    // would be negative, and 1 is dealt instead.
    for (const auto& [defence, damage] : {std::pair{30.0f, 70.0f}, {100, 0}, {120, 1}}) {
        SetStat(dummy, "DEF", defence);
        EXPECT_NEAR(Hero().SC->GetFinalDMG(100, dummy), damage, 0.001f);
    }

    for (int element = Element::Fire; element <= Element::Water; ++element) {
        // The elements form a ring, so after water comes fire again. Each is strong against the
        // next one and resisted by the one before it.
        const int next = element == Element::Water ? Element::Fire : element + 1;
        EXPECT_EQ(MatchupOf(element, next), Matchup::Weak);
        EXPECT_EQ(MatchupOf(next, element), Matchup::Resist);
        EXPECT_EQ(MatchupOf(element, element), Matchup::Neutral);
    }
    const float ratio = Hero().SkillValue(SkillLine::Element, 1);
    // The matchup multiplies by 1.2 when weak and by 0.3 when resisted, on top of the attacker's
    // own ratio.
    EXPECT_FLOAT_EQ(Hero().SC->GetFinalElementDMG(100, Matchup::Weak), ratio * 120);
    EXPECT_FLOAT_EQ(Hero().SC->GetFinalElementDMG(100, Matchup::Resist), ratio * 30);
    EXPECT_FLOAT_EQ(Hero().SC->GetFinalElementDMG(1, Matchup::Resist), 0.6f);

    // The counter is never reset between the cases, so the last column is a running total. A blow
    // that takes exactly what is left does not count.
    for (const auto& [left, amount, overkills] : {std::tuple{100, 100, 0}, {200, 1300, 0}, {100, 700, 1}}) {
        dummy.SC->oVitalPoint = 1000;
        dummy.SC->cVitalPoint = left;
        dummy.SC->UpdateCurrentVital(amount, DamagedType::NORMAL, false, Matchup::Neutral);
        EXPECT_EQ(RunLog().Counter_OverKill, overkills) << amount << " on " << left;
    }
}

TEST_F(DamageTest, HitStunEndsAndRegenerationBeginsFiveSecondsAfterTheLastHit) {
    StartAs(Agent::NIX);
    SetStat(Hero(), "VITAL_REGEN", 0.01f);
    // Checks follow at 0.4, 4.8 and 6.3 seconds after this hit. By the last one, regeneration has
    // come at 5 and 6 seconds, each time with a hundredth of the full vitality: 500000 becomes
    // 520000.
    Hero().DC->Damaged({.dmg = HeroVital / 2.0f, .hitStun = 0.5f});
    Play(0.4f);
    EXPECT_TRUE(Hero().FC->isDamaged);
    Play(4.4f);
    EXPECT_FALSE(Hero().FC->isDamaged);
    EXPECT_EQ(Hero().SC->cVitalPoint, HeroVital / 2);
    Play(1.5f);
    EXPECT_EQ(Hero().SC->cVitalPoint, HeroVital / 2 + 2 * HeroVital / 100);
}

TEST_F(DamageTest, PropsGrowWithTheLevelAndBreakOnceByTheirElement) {
    StartAs(Agent::NIX);
    Destructible& crate = *Make(R"(<use template="Crate" indexElement="9" position="9 3 9"/>)")->Get<Destructible>();
    for (const auto& [level, health] : {std::pair{1, 3}, {10, 241}, {50, 6355}, {100, 32959}, {150, 66250}})
        EXPECT_EQ(crate.GetDestructibleVital(level), health);

    const int standing = RunLog().cDestructible;
    // Fire takes double and material half of 100, while 0 takes it unchanged: 360 falls to 160,
    // 110 and 10. That leaves just enough for the next hit to break the crate.
    crate.currentHealth = 360;
    for (const auto& [element, left] : {std::pair{Element::Fire, 160}, {Element::Material, 110}, {0, 10}}) {
        crate.CheckDestructed(element, 100);
        EXPECT_EQ(crate.currentHealth, left);
    }
    // The plain reference to the crate must not be used once it is destroyed; a Ref can still be
    // asked and then reads as false.
    const Ref<Node> node = crate.node;
    crate.CheckDestructed(0, 10);
    // A hit on a crate that is already broken must not lower the count of standing props a second
    // time.
    crate.CheckDestructed(0, 10);
    EXPECT_EQ(RunLog().cDestructible, standing - 1);
    Play(3.6f);
    EXPECT_FALSE(node);
}
