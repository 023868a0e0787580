// The rules of a fight wait for the events of the agents' clips, so a clip that misses one leaves its agent stuck.
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace {

// Writes down the events of a clip in one string, so that a single comparison checks which came,
// how often and in what order.
class AgentClipListener : public Component {
public:
    static void Describe(Schema<AgentClipListener>& schema) {
        using Self = AgentClipListener;
        schema.Operation("OnRapidFire", &Self::Hear<'F'>).Operation("OnChargeShot", &Self::Hear<'C'>);
        schema.Operation("OnHitMeleeAttack", &Self::Hear<'H'>).Operation("OnEndMeleeAttack", &Self::Hear<'E'>);
        schema.Operation("SKILL0", &Self::Hear<'A'>).Operation("SKILL1", &Self::Hear<'B'>);
        schema.Operation("SKILL0_SUB", &Self::HearNumber).Operation("SKILL1_SUB", &Self::HearNumber);
        schema.Operation("INTERACTIONDIDFINISHED", &Self::Hear<'I'>);
    }

    // These events carry no argument, so the letter is fixed when the operation is registered.
    template <char Letter>
    void Hear() {
        heard += Letter;
    }
    // Numbers are joined without a gap: 0, 1, 2 and -2 read as "012-2".
    void HearNumber(int number) { heard += std::to_string(number); }

    std::string heard;
};
REGISTER_CLASS(AgentClipListener);

class AgentClips : public EngineTest {
protected:
    // Builds a new model and points both fields at it, so it must run before a trigger is set or
    // anything is heard.
    void Start(const std::string& agent) {
        const Ref<Node> model = Make(fmt::format(R"(<node><Pose skeleton="humanoid"/><ModelRenderer model="{0}"/>
            <Animator machine="{0}"/><AgentClipListener/></node>)",
                                                 agent));
        animator = model->Get<Animator>();
        listener = model->Get<AgentClipListener>();
    }
    std::string HeardWithin(float seconds) {
        RunSeconds(seconds);
        // Emptying the string means that each call returns only what came since the one before.
        return std::exchange(listener->heard, {});
    }

    Ref<Animator> animator;
    Ref<AgentClipListener> listener;
};

// An empty events string means that the clip must send nothing and still find its way back to
// Locomotion.
TEST_F(AgentClips, EachTriggerSendsItsEventsInTimeEvenAfterAHit) {
    const struct {
        const char *agent, *trigger, *events;
        float within;
    } cases[] = {
        {"NIX", "Attack", "F", 0.02f},       {"TED", "Attack", "F", 0.02f},       {"ARI", "ChargeShot", "C", 0.02f},
        {"SELIN", "ChargeShot", "C", 0.02f}, {"NIX", "Skill0", "A", 0.7f},        {"XIS", "Skill0", "A", 0.7f},
        {"ARI", "Skill1", "B", 0.5f},        {"SELIN", "Skill1", "B", 1.2f},      {"RINA", "Skill0", "", 0.7f},
        {"SELIN_Other", "Skill0", "", 0.7f}, {"EVAN", "Skill0", "A", 0.7f},       {"EVAN", "Skill1", "010101-1", 2},
        {"EVAN", "Skill1-1", "133-2", 1.5f}, {"EVAN", "Skill1-2", "334-3", 1.5f}, {"EDWIN", "Skill0", "-1", 1},
        {"EDWIN", "Skill0-1", "012-2", 1},   {"EDWIN", "Skill1", "-1", 1.5f},     {"EDWIN", "Skill1-1", "0-2", 1.2f},
        {"EDWIN", "Skill1-2", "12-3", 2.1f}, {"EDWIN", "EVADE", "", 0.3f},        {"XIS", "Interaction1", "I", 4},
        {"EVAN", "Interaction5", "I", 4},
    };
    for (const auto& [agent, trigger, events, within] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", agent, trigger));
        Start(agent);
        animator->SetTrigger(trigger);
        // Set before any frame has run, so the hit competes with the action from the start and
        // must not swallow its events.
        animator->SetTrigger("DamagedTrigger");
        EXPECT_EQ(HeardWithin(within), events);
        // Two more quiet seconds show that no event comes late or twice.
        EXPECT_EQ(HeardWithin(2), "");
        EXPECT_TRUE(animator->IsInState("Locomotion"));
    }
}

TEST_F(AgentClips, EachBlowLandsOnceAndThenEnds) {
    for (const auto& [agent, blows] : {std::pair{"EVAN", 5}, std::pair{"EDWIN", 4}}) {
        Start(agent);
        for (int step = 1; step < blows * 2; ++step) {
            // The indices run from 1 to the number of blows and go on from 11, with one fewer in
            // the second series. For five blows, steps 6 to 9 give 11 to 14.
            const int index = step <= blows ? step : step - blows + 10;
            animator->SetInt("COMBO_INDEX", index);
            // One H and then one E: a second hit, a missing end or the reverse order would all
            // change the string.
            EXPECT_EQ(HeardWithin(1), "HE") << agent << " blow " << index;
        }
        animator->SetInt("COMBO_INDEX", 0);
        RunFrames(1);
        EXPECT_TRUE(animator->IsInState("Locomotion"));
    }
}

}  // namespace
