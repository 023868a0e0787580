// The actions that branch on bool variables of any graph.
#include <optional>

#include "engine/graph/GraphAction.h"

namespace {

// Sends `isTrue` or `isFalse`, once or in every frame. It gives up when a variable cannot be found.
class BoolTest : public GraphAction {
public:
    static void Describe(Schema<BoolTest>& schema) {
        schema.Extends<GraphAction>()
            .Field("transitionDelay", &BoolTest::transitionDelay)
            .Field("isTrue", &BoolTest::isTrue)
            .Field("isFalse", &BoolTest::isFalse)
            .Field("everyFrame", &BoolTest::everyFrame);
    }

protected:
    // An empty result means that a variable could not be read, which is different from false and
    // ends the test.
    virtual std::optional<bool> Evaluate() const = 0;

    // Gives a copy of the variable's present value, or nothing if either the graph or a bool of
    // that name is missing.
    static std::optional<bool> Look(Ref<Node> object, const std::string& fsmName, const std::string& variableName) {
        const Ref<Graph> found = Graph::Find(object, fsmName);
        const bool* variable = found ? found->FindVariable<bool>(variableName) : nullptr;
        return variable ? std::optional(*variable) : std::nullopt;
    }

private:
    void OnEnter() override { StartRoutine(R_Test()); }

    Routine R_Test() {
        // The loop tests whether there is a result, not what it is, so false still sends
        // `isFalse`. A missing variable ends the routine without an event, even after earlier
        // rounds succeeded.
        while (const std::optional<bool> result = Evaluate()) {
            // The choice is made before the delay, so the event goes out even if the variable
            // changes while it waits.
            const std::string& event = *result ? isTrue : isFalse;
            // There is no point in delaying an event that has no name.
            if (!event.empty() && transitionDelay.IsGiven()) co_await Seconds(*transitionDelay);
            Send(event);
            // Without this wait, a test in every frame that has no delay would loop for ever
            // within one frame.
            co_await EndOfFrame();
            if (!everyFrame) break;
        }
    }

    Param<float> transitionDelay;
    std::string isTrue, isFalse;
    // A delay stretches the rhythm: with a transitionDelay of 0.5, tests come about half a second
    // and a frame apart.
    bool everyFrame = false;
};

class GetFsmBoolTest : public BoolTest {
public:
    static void Describe(Schema<GetFsmBoolTest>& schema) {
        schema.Extends<BoolTest>()
            .Field("fsmName", &GetFsmBoolTest::fsmName)
            .Field("variableName", &GetFsmBoolTest::variableName);
    }

private:
    // The graph is looked up anew for each test, so one that appears or vanishes between tests is
    // noticed.
    std::optional<bool> Evaluate() const override { return Look(Owner(), *fsmName, *variableName); }

    Param<std::string> fsmName, variableName;
};
REGISTER_CLASS(GetFsmBoolTest);

// Tests two variables, each of which may be inverted, for both or for either.
class GetFsmBoolConditionalTest : public BoolTest {
public:
    static void Describe(Schema<GetFsmBoolConditionalTest>& schema) {
        using Self = GetFsmBoolConditionalTest;
        schema.Extends<BoolTest>()
            .Field("objectFirst", &Self::objectFirst)
            .Field("fsmNameFirst", &Self::fsmNameFirst)
            .Field("variableNameFirst", &Self::variableNameFirst)
            .Field("invertFlagFirst", &Self::invertFlagFirst)
            .Field("objectSecond", &Self::objectSecond)
            .Field("fsmNameSecond", &Self::fsmNameSecond)
            .Field("variableNameSecond", &Self::variableNameSecond)
            .Field("invertFlagSecond", &Self::invertFlagSecond)
            .Field("isAndCond", &Self::isAndCond);
    }

private:
    std::optional<bool> Evaluate() const override {
        const std::optional<bool> first = Look(OrOwner(objectFirst), *fsmNameFirst, *variableNameFirst);
        const std::optional<bool> second = Look(OrOwner(objectSecond), *fsmNameSecond, *variableNameSecond);
        // Both variables must be found, even for an either-or test that the first alone could
        // settle.
        if (!first || !second) return std::nullopt;
        // Comparing with the flag inverts when it is set: true with the flag set gives false, and
        // false gives true.
        const bool holdsFirst = *first != *invertFlagFirst, holdsSecond = *second != *invertFlagSecond;
        // If the first variable is true but inverted and the second is plainly true, the test for
        // both fails and the test for either holds.
        return *isAndCond ? holdsFirst && holdsSecond : holdsFirst || holdsSecond;
    }

    NodeParam objectFirst, objectSecond;
    Param<std::string> fsmNameFirst, variableNameFirst, fsmNameSecond, variableNameSecond;
    Param<bool> invertFlagFirst, invertFlagSecond, isAndCond;
};
REGISTER_CLASS(GetFsmBoolConditionalTest);

}  // namespace
