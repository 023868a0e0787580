/*
 * Checks that a save the service has acknowledged is still there after the process is killed or
 * the disk is full, and that a save is never stored in part. A forked process writes the same
 * rising number into all five rows and reports each success through a pipe. The parent then opens
 * the file itself and compares the number stored with the last one reported. The last test damages
 * the file and expects the service to refuse it.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "backend/ServiceTest.h"

namespace {

// One player with five rows in a SQLite file that is opened anew for each use, as a restarted game does.
class Durability : public testing::Test {
protected:
    // The service closes at the end of the constructor. The tests keep only the addresses of the
    // rows and the token, with which later services recognise the player.
    Durability() {
        Service service(Options());
        LocalTransport transport(service);
        TestPlayer player(transport);
        for (const char* table : {"MONEY", "USER", "SC", "INVEN", "TIME"})
            rows.push_back(player.Insert(table, Texts({{"N", "0"}})));
        token = player.Signed({}).token;
    }

    Service::Options Options() const { return {.database = folder / "game.db", .contentFolder = ContentFolder()}; }

    // Calls the service directly, without a transport or client, so the token has to be filled in
    // here.
    Answer Send(Service& service, Request request) const {
        request.token = token;
        return service.Handle(request);
    }

    // Large enough to span many pages.
    bool Write(Service& service, int number) const {
        std::vector<Requests::RowUpdate> updates;
        for (const auto& row : rows)
            updates.push_back(
                {row, Texts({{"N", std::to_string(number)}, {"PAD", std::string(6000, 'a' + number % 26)}})});
        return Send(service, Requests::TransactionWrite(updates)).IsSuccess();
    }

    // All rows get the same number in one transaction, so a set of more than one number means that
    // a save was stored in part.
    std::set<int> StoredNumbers() const {
        Service service(Options());
        const Answer answer = Send(service, Requests::TransactionRead(rows));
        std::set<int> numbers;
        for (const Json& row : answer.value.at("rows"))
            numbers.insert(std::stoi(row.at("N").front().get<std::string>()));
        return numbers;
    }

    // Forks a process that writes ever higher numbers and reports each one that was acknowledged, until a write fails.
    // Answers the last one reported; `meanwhile` gets the process after its first.
    int WriteInAnotherProcess(int first, const std::function<void()>& prepare,
                              const std::function<void(pid_t)>& meanwhile) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const pid_t writer = fork();
        if (writer == 0) {
            Service service(Options());
            // Runs after the service has opened, so that a limit set here affects the saves and
            // not the opening.
            prepare();
            // A number is reported only after its save succeeded. A process killed between the two
            // leaves one save more than it reported.
            for (int number = first; Write(service, number) && write(ends[1], &number, sizeof number) > 0;) ++number;
            _exit(0);
        }
        // As long as the parent held this end open, read would never find the end of the pipe, and
        // the loop below would not finish.
        close(ends[1]);
        int acknowledged = first - 1;
        // What the writer reported before its death stays in the pipe, so reading goes on after
        // the kill until the last number is in.
        for (bool isFirst = true; read(ends[0], &acknowledged, sizeof acknowledged) > 0; isFirst = false)
            if (isFirst) meanwhile(writer);
        close(ends[0]);
        waitpid(writer, nullptr, 0);
        return acknowledged;
    }

    TemporaryFolder folder;
    std::vector<Requests::RowAddress> rows;
    std::string token;
};

TEST_F(Durability, AKilledWriterLosesNothingAcknowledgedAndLeavesNothingHalfDone) {
    std::mt19937 random(1);
    for (int round = 0, stored = 0; round < 25; ++round) {
        const int acknowledged = WriteInAnotherProcess(
            stored + 1, [] {},
            [&](pid_t writer) {
                // Up to 30 milliseconds, to hit the writer at different points of a save. The
                // fixed seed repeats the same delays in each run.
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
                kill(writer, SIGKILL);
            });
        ASSERT_GT(acknowledged, stored);
        const std::set<int> numbers = StoredNumbers();
        ASSERT_EQ(numbers.size(), 1u) << "half of a transaction was applied";
        stored = *numbers.begin();
        // If 7 was reported, 8 may be stored as well, as its report can be cut off. A 6 would be a
        // lost save. The next round continues from whatever was found.
        ASSERT_TRUE(stored == acknowledged || stored == acknowledged + 1) << stored << " after " << acknowledged;
    }
}

TEST_F(Durability, AFullDiskIsAFailedSave) {
    const auto limitFiles = [] {
        // By default this signal ends the process. Ignored, it lets the write beyond the limit
        // fail with an error that the service can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{400'000, 400'000};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const int acknowledged = WriteInAnotherProcess(1, limitFiles, [](pid_t) {});
    EXPECT_GT(acknowledged, 0);
    // Exactly the last number acknowledged: unlike a killed writer, this one saw its last save
    // fail, so nothing of it may be stored.
    EXPECT_EQ(StoredNumbers(), std::set{acknowledged});
}

TEST_F(Durability, ADamagedFileIsNamedAndLeftAlone) {
    const std::string path = Options().database;
    const auto bytes = [&] { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); };
    // The damage adds up. With the header first, the second round would fail on the header again
    // and tell nothing about the table.
    for (const int offset : {8192, 0}) {  // in a table, then in the header
        // Opened for reading and writing, the file keeps its content and only these 9,000 bytes
        // are replaced.
        std::fstream(path, std::ios::in | std::ios::out).seekp(offset) << std::string(9000, 'x');
        const std::string before = bytes();
        try {
            Service service(Options());
            ADD_FAILURE() << "it opened";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
        EXPECT_TRUE(bytes() == before);
    }
}

}  // namespace
