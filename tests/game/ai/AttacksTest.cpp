/*
 * Puts enemies with a single attack before the hero in an otherwise empty fight, and checks what
 * their blows do, when they strike and what is left when they are cut short. Attacker builds such
 * an enemy; the tests then call its hit method directly or let time run until its graph says it is
 * attacking or done.
 */
#include "engine/graph/Graph.h"
#include "game/ai/AiEnemy.h"
#include "game/ai/FightTest.h"
#include "game/combat/skills/Skill.h"

namespace {

class AttacksTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        StartEmpty();
    }

    // An enemy whose graph runs one action, and then stays in the state "Done".
    static Ref<AiEnemy> Attacker(const std::string& action, Vec3 place = {0, 0, 3}) {
        const std::string xml = R"(<use template="Enemy4"><in path="MAIN" start="Test">
            <state name="Test" on="FINISHED:Done">)" +
                                action + R"(</state><state name="Done"/></in></use>)";
        const Ref<AiEnemy> enemy = Bring(Template::FromXml(xml), place).As<AiEnemy>();
        enemy->fsm->Variable<bool>("canFight") = true;
        return enemy;
    }
    static bool IsDone(Ref<AiEnemy> enemy) { return enemy->fsm->StateName() == "Done"; }
};

TEST_F(AttacksTest, ABlowNeedsAnAttackKeepsToItsConeAndNamesTheEnemyAsTheAttacker) {
    const Ref<AiEnemy> enemy = Attacker("");
    // Nothing happens, because isAttacking is not yet set.
    enemy->OnMeleeHitFSM(false, AiEnemy::AllAround);
    enemy->fsm->Variable<bool>("isAttacking") = true;
    enemy->OnMeleeHitFSM(false, 90);  // it has its back to the player
    EXPECT_FALSE(IsHeroHurt());

    enemy->hitData.dmgRatio = 0.5f;
    enemy->OnMeleeHitFSM(false, AiEnemy::AllAround);
    // The ratio is added to a base of 1, so 0.5 means one and a half times the attack value,
    // rounded down.
    EXPECT_EQ(HeroVital - Hero().SC->cVitalPoint, FloorToInt(enemy->SC->GetFinalCharacterStats("ATK") * 1.5f));

    Hero().FC->isInvincible = Hero().FC->isGuard_Skill0 = true;
    enemy->OnMeleeHitFSM(false, AiEnemy::AllAround);
    // The guard is given the attacker's position, which shows that the blow passes on who dealt
    // it.
    EXPECT_EQ(Hero().skill0->targetPos, enemy->Position());
}

TEST_F(AttacksTest, EachAttackStrikesAndEndsOnTimeEvenWithNoScopeManager) {
    const struct {
        const char* action;
        // Both times count from the making of the enemy, so the second includes the first.
        float strikesAfter, endsAfter;
    } cases[] = {
        {R"(AttackSpin readyTime="1" counterDuration="0.5")", 1, 2.5f},
        {R"(AttackRush readyTime="0.1" rushSpeed="1")", 0.3f, 1.6f},
        {R"(AttackThunderbolt numThunderbolts="2" chargingTime="1")", 0.3f, 1.3f},
        {R"(AttackFlame readyTime="0.5" flameDuration="1" flameInterval="0.25")", 0.5f, 2.5f},
        {R"(AttackLeap readyTime="0.5" floatTime="0.8" leapTime="0.2")", 0.5f, 2.6f},
    };
    for (const auto& [action, strikesAfter, endsAfter] : cases) {
        const double start = Time::Now();
        const Ref<AiEnemy> enemy = Attacker(fmt::format(R"(<{} targetObject="$target"/>)", action), {0, 0, 9});
        EXPECT_TRUE(RunUntil([&] { return enemy->fsm->Variable<bool>("isAttacking"); }));
        EXPECT_NEAR(Time::Now() - start, strikesAfter, 0.05) << action;
        EXPECT_TRUE(RunUntil([&] { return IsDone(enemy); }));
        EXPECT_NEAR(Time::Now() - start, endsAfter, 0.1) << action;
        enemy->node->Hide();
    }
    // Without a target the attack ends at once, with no time run.
    EXPECT_TRUE(IsDone(Attacker("<AttackSpin/>"))) << "it has no target";
}

TEST_F(AttacksTest, AnAttackThatIsCutShortLeavesNothingBehind) {
    const Ref<AiEnemy> enemy = Attacker(R"(<AttackFlame targetObject="$target" scopeManager="$self" readyTime="0.5"
        flameNumber="2" flameRange="9" flameDuration="5"/>)");
    // Taken before the flames start at 0.5 seconds, to compare with the value after the
    // interruption.
    const float reach = enemy->hitData.impactRadius;
    // The warning is as wide as the flame's diameter: 2 * 9.
    EXPECT_EQ(Warnings()[0]->node->LocalScale().x, 18);
    // Waits for the second flame, so that both have been lit before the blow lands. The test stops
    // here if it never shows, as the checks below would then prove nothing.
    ASSERT_TRUE(RunUntil([&] { return enemy->staticFXList[1]->IsShown(); }));
    enemy->DC->Damaged({.dmg = 1});
    EXPECT_FALSE(enemy->staticFXList[0]->IsShown() || enemy->staticFXList[1]->IsShown());
    EXPECT_FALSE(enemy->FC->isAttacking || enemy->fsm->Variable<bool>("isAttacking"));
    EXPECT_EQ(enemy->hitData.impactRadius, reach);
}

}  // namespace
