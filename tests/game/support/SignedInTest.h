#pragma once

#include <optional>

#include "base/TemporaryFolder.h"
#include "game/Game.h"
#include "game/data/facade/DBHelper.h"
#include "support/EngineTest.h"

// The real game on the virtual clock, with a new guest signed in and every table loaded. It stands in a bare scene that
// has the pop-up and the notices; the day's first check has not run. LoadScene goes on to the hub or any other.
class SignedInTest : public testing::Test {
protected:
    static inline const DateTime StartTime{2026, 1, 7, 12};  // a Wednesday

    void SetUp() override;
    void TearDown() override;

    // Quits and signs in again, so that only what was saved is left.
    void Restart();
    static void LoadScene(const std::string& name);
    // Runs until the server has answered everything, and nothing more is being sent.
    static void Settle();

    template <class T>
    static T Await(Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // Each strikes one request, of any table unless one is named.
    static void FailNextSave(const std::string& table = "");
    static void FailNextLoad(const std::string& table = "");
    static void FailNext(const std::string& operation);
    static void SetOnline(bool isOnline);

    // The pop-up's buttons are "OK", "CANCEL", "RETRY" and "RESTART". Pressing one also settles.
    static bool PopUpOffers(const std::string& button);
    static void PressPopUp(const std::string& button);

    static DBHelper& DB() { return *SDB::dbHelper; }

private:
    TemporaryFolder profile;
    std::optional<Game> game;
};
