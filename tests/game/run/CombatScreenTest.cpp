/*
 * Drives the combat screen inside a running stage and checks what it times: combo, status and
 * skill cooldown. SetUp starts a stage whose crates do not fight back, so the tests themselves
 * cause the hits and stat changes they measure. Game time is moved on by the Run helpers, which
 * makes each wait part of a test's arithmetic.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/skills/Skill.h"
#include "game/run/RunTest.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/run/ui/UIStatus.h"

namespace {

class CombatScreenTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        Start("0-5");  // crates, so nobody attacks
    }

    static UICOMBAT& Screen() { return *SDB::UM->UICombat; }
    static std::string TextAt(const std::string& path) { return Screen().node->FindNode(path)->Get<Text>()->GetText(); }
};

TEST_F(CombatScreenTest, AComboLastsThreeSecondsFromItsLastHit) {
    for (int hit = 0; hit < 10; ++hit) {
        // Ten gaps of 2.9 s add up to 29 s, so a limit counted from the first hit would have ended
        // the combo long before.
        RunSeconds(2.9f);
        RunLog().CheckMaxCombo();
        Screen().AddCombo();
    }
    EXPECT_EQ(TextAt("Combo/Counter"), "10 HITS!");
    EXPECT_EQ(TextAt("Combo/Letter") + TextAt("Combo/Word"), "EXCEPTIONAL!");
    RunSeconds(3.1f);
    EXPECT_FALSE(Screen().node->FindNode("Combo")->IsShown());
    EXPECT_EQ(RunLog().Combo, 0);
    EXPECT_EQ(RunLog().MaxCombo, 10);
}

TEST_F(CombatScreenTest, AStatusAddedAgainOnlyLastsLonger) {
    const auto speed = [] { return Hero().SC->GetFinalCharacterStats("MSPEED"); };
    const float plain = speed();
    // The second AddStatus comes 1.5 s into a status of 2 s. The factor must stay 1.5, not grow to
    // 2, and the speed is plain again 2.1 s after that second call.
    for (int times = 0; times < 2; ++times) {
        Screen().uiStatus->AddStatus(&Hero(), nullptr, "MSPEED", "BUFF", "TEST", 0.5f, 2);
        RunSeconds(1.5f);
        EXPECT_FLOAT_EQ(speed(), plain * 1.5f);
    }
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(speed(), plain);
}

TEST_F(CombatScreenTest, AButtonsFillIsItsCooldown) {
    Skill& skill = *Hero().skill0;
    // A cooldown of zero must be over as soon as Skill0 returns. The two-second case comes last
    // because the checks after the loop follow it.
    for (const float seconds : {0.0f, 2.0f}) {
        skill.fCooldown = seconds;
        skill.isCooldown = true;
        SDB::UM->Skill0(&skill);
        EXPECT_EQ(skill.isCooldown, seconds > 0);
    }
    RunSeconds(1);
    EXPECT_NEAR(Screen().Cooldown_Skill0->Fill(), 0.5f, 0.03f);
    RunSeconds(1.1f);
    EXPECT_FALSE(skill.isCooldown);
}

// The fill passes full before the skill is ready: a one-second cooldown lasts 52 steps.
TEST_F(CombatScreenTest, ASkillIsReadyOneStepAfterItsFillPassesFull) {
    struct StepCounter : Component {
        void OnStep() override { ++steps; }
        int steps = 0;
    };
    const Ref<StepCounter> counter = Node::Create("Counter")->Add<StepCounter>();
    RunFrames(1);
    Skill& skill = *Hero().skill0;
    skill.fCooldown = 1;
    skill.isCooldown = true;
    // Cleared right before Skill0, so the steps of the frame run above do not count.
    counter->steps = 0;
    SDB::UM->Skill0(&skill);
    ASSERT_TRUE(RunUntil([&] { return !skill.isCooldown; }));
    EXPECT_EQ(counter->steps, 52);
}

}  // namespace
