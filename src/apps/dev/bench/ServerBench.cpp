// A real server on SQLite, with ever more players who each load and save as fast as they are answered.
#include <thread>

#include "apps/dev/Registry.h"
#include "apps/dev/bench/SaveLoad.h"
#include "backend/client/HttpTransport.h"
#include "base/ChildProcess.h"
#include "base/Format.h"
#include "base/TemporaryFolder.h"

namespace {

// Each count takes its players from the front of one shared list, so the largest number here also
// decides how many are signed up.
constexpr int PlayerCounts[] = {8, 64, 200};
constexpr std::chrono::seconds Duration{3};

// Saves a second, their 99th percentile and the errors, with the first `count` of the players at once.
void Play(const std::vector<std::unique_ptr<SaveLoad>>& players, int count) {
    // Guards saveTimes and errors, which the threads of all players write to.
    std::mutex mutex;
    List<double> saveTimes;
    int errors = 0;
    // The end is looked at only before a round, so a round already begun runs past it. The rate is
    // therefore divided by the measured time and not by Duration.
    const auto end = std::chrono::steady_clock::now() + Duration;
    const auto play = [&](SaveLoad& player) {
        for (int round = 1; std::chrono::steady_clock::now() < end; ++round) {
            const bool isLoaded = player.Load();
            bool isSaved = false;
            const double time = MillisecondsOf([&] { isSaved = player.Save(round); });
            // Taken only after both requests, so that players do not wait for each other's answers
            // and no wait for the lock is counted as saving time.
            const std::lock_guard lock(mutex);
            // A round adds 0, 1 or 2 errors, and a failed save leaves no time behind.
            errors += !isLoaded + !isSaved;
            if (isSaved) saveTimes.push_back(time);
        }
    };
    // The threads join as the vector goes out of scope, so the measured time reaches to the last
    // player's last answer.
    const double milliseconds = MillisecondsOf([&] {
        std::vector<std::jthread> threads;
        for (int i = 0; i < count; ++i) threads.emplace_back(play, std::ref(*players[i]));
    });
    const std::string suffix = "." + ToText(count);
    Report("server.rate" + suffix, saveTimes.Count() * 1000 / milliseconds, "saves/s");
    Report("server.p99" + suffix, Percentile(saveTimes, 99), "ms");
    Report("server.errors" + suffix, errors, "");
}

const Benchmark server("server",
                       "Saves a second, their 99th percentile and the errors, with 8, 64 and 200 players on "
                       "loopback, beside the bare database's commit.",
                       [] {
                           Report("floor.commit", BareCommitMilliseconds(), "ms");
                           // Declared before the process, so that it is destroyed after it: the
                           // database and the log lie in this folder.
                           const TemporaryFolder folder;
                           ChildProcess process({ChildProcess::Sibling("zorvek-server"), "serve", "--listen",
                                                 "127.0.0.1:0", "--db", folder / "server.db"},
                                                folder / "log");
                           // Port 0 lets the system choose a free port, so the address must be
                           // read from the server's own output.
                           backend::HttpTransport transport(process.WaitForOutput("listening on "));
                           std::vector<std::unique_ptr<SaveLoad>> players;
                           std::mutex mutex;
                           {
                               // The block ends by joining the sign-ups, so the list no longer
                               // changes when Play reads it without a lock.
                               std::vector<std::jthread> signUps;
                               for (int i = 0; i < 8; ++i)
                                   signUps.emplace_back([&] {
                                       while (true) {
                                           {
                                               const std::lock_guard lock(mutex);
                                               // The test and the later push take the lock
                                               // separately. Seven other sign-ups may be under way
                                               // when the 200th player is added, so the list can
                                               // end with up to 207.
                                               if (std::ssize(players) >= std::ranges::max(PlayerCounts)) return;
                                           }
                                           // Made outside the lock, or the eight threads would
                                           // sign up one after another.
                                           auto player = std::make_unique<SaveLoad>(transport);
                                           const std::lock_guard lock(mutex);
                                           players.push_back(std::move(player));
                                       }
                                   });
                           }
                           for (const int count : PlayerCounts) Play(players, count);
                       });

}  // namespace
