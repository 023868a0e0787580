/*
 * Sets up a whole game with a signed-in player for each test and offers the steps tests share:
 * loading scenes, waiting for background work, planning faults and pressing pop-ups. SetUp fixes
 * the clock and calls Restart, which builds the game on the test's profile and waits until the
 * backend is ready. The ASSERT checks in these helpers end the helper, not the calling test.
 */
#include "game/support/SignedInTest.h"

#include "backend/client/FaultyTransport.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/time/Workers.h"
#include "engine/ui/Button.h"
#include "game/core/Platform.h"
#include "game/core/ui/PopControl.h"
#include "game/data/gateway/BackendManager.h"

namespace {

constexpr float PopUpSeconds = 0.4f;  // to open or to close

Ref<Node> PopUpButton(const std::string& name) {
    return SDB::POP->node->FindNode(name);
}

}  // namespace

void SignedInTest::SetUp() {
    // Comes before Restart, so that the game starts up on the fixed time.
    Clock::Set(StartTime);
    Clock::SetZone(0);
    Restart();
}

void SignedInTest::TearDown() {
    // The game goes first, so that it never runs on the real clock that is handed back next.
    game.reset();
    Clock::Set(std::nullopt);
    Clock::SetZone(std::nullopt);
}

void SignedInTest::Restart() {
    // Destroys the running game before building the new one. Both use the same profile folder, so
    // what was saved survives and what was only in memory does not.
    game.emplace(Game::Options{.profile = profile.Path()});
    LoadScene("SignedIn");
    SDB::BM->StartUp();
    ASSERT_TRUE(RunUntil([] { return SDB::BM->CheckIntroStatus(IntroStatus::READY); }));
}

void SignedInTest::LoadScene(const std::string& name) {
    Scene::Load(name);
    // The scene changes some frames after Load, and the singletons can be bound only once it is
    // there.
    ASSERT_TRUE(RunUntil([&] { return Scene::CurrentName() == name; }));
    SDB::InitSingleton();
    RunFrames(1);
}

void SignedInTest::Settle() {
    int quietFrames = 0;
    // Wants five idle frames in a row, and a busy one sets the count back to 0. One idle frame is
    // not enough, because a finished job may lead to another a frame later.
    ASSERT_TRUE(RunUntil([&] { return (quietFrames = Workers::Get().IsIdle() ? quietFrames + 1 : 0) > 4; }));
}

void SignedInTest::FailNextSave(const std::string& table) {
    // Names both ways a table can be written, inside a transaction or as a single row.
    Platform::Get().Faults().Plan({.operations = {"transaction.write", "row.update"}, .subject = table});
}

void SignedInTest::FailNextLoad(const std::string& table) {
    Platform::Get().Faults().Plan({.operations = {"transaction.read", "row.read"}, .subject = table});
}

void SignedInTest::FailNext(const std::string& operation) {
    // Without a subject the fault is not tied to one table.
    Platform::Get().Faults().Plan({.operations = {operation}});
}

void SignedInTest::SetOnline(bool isOnline) {
    Platform::Get().Faults().SetOnline(isOnline);
}

bool SignedInTest::PopUpOffers(const std::string& button) {
    // The pop-up needs this long to open, and one that is closing needs it to go away, so an
    // earlier look could see the wrong state.
    RunSeconds(PopUpSeconds);
    return PopUpButton(button)->IsActive();
}

void SignedInTest::PressPopUp(const std::string& button) {
    ASSERT_TRUE(PopUpOffers(button)) << "no " << button;
    PopUpButton(button)->Get<Button>()->Click();
    // A click may start saving in the background, so the results can be read once this returns.
    Settle();
}
