/*
 * Checks how routines, tasks and delayed calls behave as frames and time pass. The coroutines of
 * Sleeper leave a trace in its notes or steps; a test starts some of them, lets frames run and
 * compares the trace with the order it expects. Where a test runs its frames matters, for that
 * decides what has already happened when it hides, stops or destroys something.
 */
#include "base/Log.h"
#include "engine/time/Workers.h"
#include "support/EngineTest.h"

namespace {

class Sleeper : public Component {
public:
    // The word is taken by value so that the coroutine's frame owns it: a reference to the
    // caller's temporary would dangle after the first wait.
    Routine R_Note(Wait wait, std::string word) {
        co_await wait;
        notes += word;
    }
    Routine R_Twice() {
        co_await R_Note(NextFrame(), "a");
        co_await R_Note(NextFrame(), "b");
    }
    Routine R_StopSelf() {
        StopRoutine("R_StopSelf");
        notes += "ran on";
        co_await R_Note(NextFrame(), " too far");
    }
    Routine R_CountSteps() {
        for (;; ++steps) co_await NextStep();
    }
    Task<int> Fetch(int value, float stall = 0) {
        const int result = co_await OnWorker([=] {
            Workers::Stall(stall);
            return value;
        });
        notes += std::to_string(result);
        co_return result;
    }
    Task<> Relay(Ref<Sleeper> other) { notes += std::to_string(co_await other->Fetch(7) + 1); }
    Task<> Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Task<> AwaitThrow() {
        co_await Throw();
        notes += "went on";
    }

    std::string notes;
    int steps = 0;
};

class TimeTest : public EngineTest {
protected:
    Ref<Sleeper> sleeper = Node::Create("Sleeper")->Add<Sleeper>();
};

TEST_F(TimeTest, AtScaleZeroOnlyRealTimeGoesOn) {
    Time::SetScale(0);
    sleeper->StartRoutine(sleeper->R_Note(Seconds(0), "game "));
    sleeper->StartRoutine(sleeper->R_Note(NextStep(), "step "));
    sleeper->StartRoutine(sleeper->R_Note(RealSeconds(0.5f), "real "));
    sleeper->StartRoutine(sleeper->R_Note(NextFrame(), "frame "));
    RunSeconds(1);
    EXPECT_EQ(sleeper->notes, "frame real ");
    // Seconds(0) is still waiting here, as it needs game time to move. Once time moves, the step's
    // note comes first, although that routine was started second.
    Time::SetScale(2);
    RunFrames(1);
    EXPECT_EQ(sleeper->notes, "frame real step game ");
}

TEST_F(TimeTest, SlowMotionWithAShorterStepKeepsFiftyStepsASecond) {
    Time::SetScale(0.1f);
    Time::SetStep(0.002f);
    sleeper->StartRoutine(sleeper->R_CountSteps());
    RunSeconds(1);
    // A real second at scale 0.1 is 0.1 game seconds, and 0.1 / 0.002 = 50.
    EXPECT_EQ(sleeper->steps, 50);
}

TEST_F(TimeTest, HidingEndsRoutinesButNotCallsOrTasks) {
    sleeper->StartRoutine(sleeper->R_Twice());
    sleeper->CallLater("Call", 0.1f, [&] { sleeper->notes += "call"; });
    RunFrames(1);
    sleeper->Fetch(1);
    sleeper->node->Hide();
    // Started while hidden, it never runs, not even after Show.
    sleeper->StartRoutine(sleeper->R_StopSelf());
    sleeper->node->Show();
    RunSeconds(1);
    EXPECT_EQ(sleeper->notes, "a1call");
}

TEST_F(TimeTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    sleeper->StartRoutine("R_StopSelf", sleeper->R_StopSelf());
    RunFrames(3);
    EXPECT_EQ(sleeper->notes, "ran on");
}

TEST_F(TimeTest, TimersDueTogetherFireInTheOrderOfStarting) {
    sleeper->CallRepeating("Tick", 0.1f, 0.1f, [&] { sleeper->notes += "t"; });
    // The word is copied because the loop variable is gone when the call fires. A shared name
    // replaces nothing: both calls run at 0.3, after the third tick.
    for (const char* word : {"a", "b"}) sleeper->CallLater("Stacked", 0.3f, [=, this] { sleeper->notes += word; });
    sleeper->CallLater("Stacked", 0.5f, [&] { sleeper->notes += "cancelled"; });
    RunSeconds(0.3f);
    sleeper->CancelCall("Stacked");
    RunSeconds(0.3f);
    EXPECT_EQ(sleeper->notes, "tttabttt");
}

TEST_F(TimeTest, WorkKeepsItsOrderBehindAStalledJob) {
    const Task<bool> isInTime = FinishesWithin(sleeper->Fetch(1, 2), 1);
    // This job has no stall but waits behind the one of 2 seconds, hence no notes at 1.5 and both
    // at 2.5.
    sleeper->Fetch(2);
    RunSeconds(1.5f);
    EXPECT_FALSE(isInTime.Result());
    EXPECT_EQ(sleeper->notes, "");
    RunSeconds(1);
    EXPECT_EQ(sleeper->notes, "12");
}

TEST_F(TimeTest, ATaskOutlivesTheCallerThatAwaitedIt) {
    const Ref<Sleeper> caller = Node::Create("Caller")->Add<Sleeper>();
    caller->Relay(sleeper);
    RunFrames(2);
    EXPECT_EQ(caller->notes, "8");
    caller->Relay(sleeper);
    caller->node->Destroy();
    RunFrames(2);
    EXPECT_EQ(sleeper->notes, "77");
}

TEST_F(TimeTest, AFailedTaskIsLoggedAndEndsItsWaiter) {
    sleeper->AwaitThrow();
    RunFrames(3);
    EXPECT_EQ(sleeper->notes, "");
    // A single entry, though the exception ends two tasks.
    EXPECT_EQ(Log::TakeErrors(), List<std::string>{"Sleeper (component): broken"});
}

}  // namespace
