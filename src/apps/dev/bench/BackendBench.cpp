// What a save costs next to the bare database, and how long a returning player waits at the title screen.
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "apps/dev/Script.h"
#include "apps/dev/bench/SaveLoad.h"
#include "backend/client/LocalTransport.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "game/data/scenes/IntroManager.h"

namespace {

constexpr int CommitCount = 300;

// Times each commit by itself and takes the median, so that a few slow ones hardly count. Rounds
// are numbered from 1.
double MedianMilliseconds(const std::function<void(int round)>& commit) {
    List<double> samples;
    for (int round = 1; round <= CommitCount; ++round) samples.push_back(MillisecondsOf([&] { commit(round); }));
    return Percentile(samples, 50);
}

}  // namespace

double BareCommitMilliseconds() {
    // Declared before the database, so the folder is destroyed only after the database has been
    // closed.
    const TemporaryFolder folder;
    sqlite3* opened = nullptr;
    sqlite3_open((folder / "floor.db").c_str(), &opened);
    // sqlite3_open usually gives out a handle even when it fails, and that handle has to be closed
    // too. A failure to open then shows up at the first statement.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    const auto run = [&](const std::string& sql) {
        if (sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(opened));
    };
    // In WAL mode, FULL syncs the log at each commit, so the figure includes the wait for the
    // disk.
    run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE rows (id INTEGER PRIMARY KEY, columns "
        "TEXT)");
    const std::string columns = SaveLoad::Columns(0).dump();
    return MedianMilliseconds([&](int round) {
        // One transaction for all the rows means one sync for each round. The ids repeat, so the
        // table stays at RowCount rows, and the round at the end of each text makes every commit
        // write something new.
        std::string sql = "BEGIN IMMEDIATE;";
        for (int row = 0; row < SaveLoad::RowCount; ++row)
            sql += fmt::format("INSERT OR REPLACE INTO rows VALUES ({}, '{}{}');", row, columns, round);
        run(sql + "COMMIT");
    });
}

namespace {

const Benchmark floorCommit("floor.commit", "Five rows in one transaction of bare SQLite, as durable as the service's.",
                            [] { Report("floor.commit", BareCommitMilliseconds(), "ms"); });

const Benchmark serviceCommit("service.commit", "The same five rows through the client and the service.", [] {
    // Each of these is handed to the next, and they are destroyed in reverse order, with the
    // folder last.
    const TemporaryFolder folder;
    backend::Service service({.database = folder / "service.db", .contentFolder = Assets::Root() / "service"});
    backend::LocalTransport transport(service);
    SaveLoad player(transport);
    const double median = MedianMilliseconds([&](int round) {
        if (!player.Save(round)) throw std::runtime_error("a save failed");
    });
    Report("service.commit", median, "ms");
});

// Frames are drawn and paced as a window would, and each moves the game on by the real time that it took.
const Benchmark startReady("start.ready", "From the launch to TOUCH TO START for a returning player.", [] {
    using Watch = std::chrono::steady_clock;
    using Duration = std::chrono::duration<float>;
    constexpr Duration limit{60};
    Playthrough play;
    // This first run leaves its save in the temporary profile. The launch below uses the same
    // profile, which is what makes the player a returning one. Closing the game is done before the
    // timing starts.
    RunLine(play, "start hub");
    play.Close();

    const auto launched = Watch::now();
    play.Launch().Start();
    play.UseDisplay();
    Ref<IntroManager> intro;
    for (auto last = Watch::now(); !intro || !intro->IsReady();) {
        // After a frame that took longer than 1/60 second this returns at once, and the next step
        // covers the whole time that passed.
        std::this_thread::sleep_until(last + Duration(Playthrough::FrameSeconds));
        const Duration elapsed = Watch::now() - last;
        last = Watch::now();
        if (last - launched > limit) throw std::runtime_error("the start-up never got ready");
        Engine::Get().RunFrame(elapsed.count());
        Engine::Use<Renderer>().Capture();
        // The title screen is touched once, in the frame where it is first found. After that the
        // loop only waits for IsReady.
        if (intro) continue;
        intro = InstanceOf<IntroManager>();
        if (intro) intro->OnTouch();
    }
    Report("start.ready", Duration(Watch::now() - launched).count(), "s");
});

}  // namespace
