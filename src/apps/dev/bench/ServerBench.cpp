// A real server on SQLite, with many players who each load and save as fast as they are answered.
#include <thread>

#include "apps/dev/Registry.h"
#include "apps/dev/bench/SaveLoad.h"
#include "backend/client/HttpTransport.h"
#include "base/ChildProcess.h"
#include "base/TemporaryFolder.h"

namespace {

constexpr int PlayerCount = 64;
constexpr std::chrono::seconds Duration{3};

const Benchmark server("server", "Saves a second, their 99th percentile and the errors, with 64 players on loopback.",
                       [] {
                           const TemporaryFolder folder;
                           ChildProcess process({ChildProcess::Sibling("zorvek-server"), "serve", "--listen",
                                                 "127.0.0.1:0", "--db", folder / "server.db"},
                                                folder / "log");
                           backend::HttpTransport transport(process.WaitForOutput("listening on "));
                           std::deque<SaveLoad> players;
                           for (int i = 0; i < PlayerCount; ++i) players.emplace_back(transport);

                           std::mutex mutex;
                           List<double> saveTimes;
                           int errors = 0;
                           const auto end = std::chrono::steady_clock::now() + Duration;
                           const auto play = [&](SaveLoad& player) {
                               for (int round = 1; std::chrono::steady_clock::now() < end; ++round) {
                                   const bool isLoaded = player.Load();
                                   bool isSaved = false;
                                   const double time = MillisecondsOf([&] { isSaved = player.Save(round); });
                                   const std::lock_guard lock(mutex);
                                   errors += !isLoaded + !isSaved;
                                   if (isSaved) saveTimes.push_back(time);
                               }
                           };
                           const double milliseconds = MillisecondsOf([&] {
                               std::vector<std::jthread> threads;
                               for (SaveLoad& player : players) threads.emplace_back(play, std::ref(player));
                           });
                           Report("server.rate", saveTimes.Count() * 1000 / milliseconds, "saves/s");
                           Report("server.p99", Percentile(saveTimes, 99), "ms");
                           Report("server.errors", errors, "");
                       });

}  // namespace
