/*
 * Checks the storage layer beneath the service: which transactions see each other, how commits are
 * grouped, and which files may be opened. Taking a lock in a writing transaction leaves its name
 * in the locks table if the transaction commits, so the tests use lock names as their data and
 * read them back with LockNames. A transaction that ends without Commit leaves nothing. The tests
 * that look at files or at the journal are skipped when the database is PostgreSQL.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <future>

#include "backend/ServiceTest.h"
#include "backend/storage/Journal.h"
#include "backend/storage/Transaction.h"
#include "base/Format.h"

namespace {

using namespace std::chrono_literals;

// Reads in a transaction of its own and therefore sees committed names only. The names are sorted,
// so what a test expects must be sorted too.
std::vector<std::string> LockNames(Database& database) {
    Transaction sql(database, Transaction::Read);
    std::vector<std::string> names;
    for (const auto& [name] : sql.Query<1>("SELECT name FROM locks ORDER BY name")) names.push_back(name);
    return names;
}

// A file that is missing or empty gives an empty text.
std::string Bytes(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

bool IsOnPostgres() {
    return std::getenv("ZORVEK_TEST_POSTGRES") != nullptr;
}

TEST(Database, AReadNeedNotWaitForAWriteAndSeesOnlyWhatIsCommitted) {
    const TemporaryFolder folder;
    Database database(NewDatabase(folder));
    {
        Transaction sql(database, Transaction::Write);
        sql.Lock("committed");
        sql.Commit();
    }
    // Held in an optional so that the test can end the transaction early, without committing it.
    std::optional<Transaction> writing(std::in_place, database, Transaction::Write);
    writing->Lock("open");

    auto reading = std::async(std::launch::async, [&] { return LockNames(database); });
    // The limit turns a read that is blocked by the open write into a failed check instead of a
    // test that hangs.
    const bool isAnswered = reading.wait_for(10s) == std::future_status::ready;
    writing.reset();  // lets a read that waited finish, so that the test ends either way
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(reading.get(), std::vector<std::string>{"committed"});
}

TEST(Database, AReadingTransactionCannotWrite) {
    const TemporaryFolder folder;
    Database database(NewDatabase(folder));
    {
        Transaction sql(database, Transaction::Read);
        EXPECT_THROW(sql.Lock("written"), StorageError);
    }
    // The refused lock must not have been stored either.
    EXPECT_EQ(LockNames(database), std::vector<std::string>{});
}

TEST(Database, WritesThatWaitTogetherShareACommitAndEachIsStillAllOrNothing) {
    if (IsOnPostgres()) GTEST_SKIP() << "PostgreSQL commits them itself";
    const TemporaryFolder folder;
    const std::string file = NewDatabase(folder);
    Database database(file);
    // Creating the database may already have left commits in the journal, so only the difference
    // is judged.
    const int commitsBefore = ReadJournal(file + "-wal").commits;
    std::vector<std::string> kept = {"first"};
    {
        std::vector<std::jthread> writers;
        // Declared after the writers, so it is destroyed before they are joined. The other way
        // round, an early exit would wait for threads that themselves wait for this transaction.
        Transaction first(database, Transaction::Write);  // the others queue behind it
        first.Lock("first");
        for (int i = 0; i < 40; ++i) {
            // Two digits keep the names in sorted order, w02 before w10, and "first" sorts before
            // them all. So the list can be compared as it was built.
            const std::string name = fmt::format("w{:02}", i);
            // Every fourth writer gives up: 10 of the 40 leave nothing, and 30 names join the
            // first. A group that undid or kept all its members alike would show here.
            if (i % 4 != 0) kept.push_back(name);
            writers.emplace_back([&database, name, isUndone = i % 4 == 0] {
                Transaction sql(database, Transaction::Write);
                sql.Lock(name);
                if (!isUndone) sql.Commit();
            });
        }
        // Gives the writers time to queue up. One that came later would need a commit of its own
        // and could exceed the limit of three.
        std::this_thread::sleep_for(300ms);
        first.Commit();
    }
    EXPECT_LE(ReadJournal(file + "-wal").commits - commitsBefore, 3);
    EXPECT_EQ(LockNames(database), kept);
}

TEST(Database, OnlyAFileThatDidNotExistBecomesANewDatabase) {
    if (IsOnPostgres()) GTEST_SKIP() << "files only";
    const TemporaryFolder folder;
    const std::string file = folder / "found.db";
    const std::function<void()> makings[] = {
        [&] { std::ofstream{file}; },
        [&] { Connection(file).Execute("CREATE TABLE notes (text TEXT)", {}, 0); },
    };
    for (const auto& make : makings) {
        std::filesystem::remove(file);
        make();
        // Taken before the attempt, to show below that a refused file has not been touched by as
        // much as a byte.
        const std::string before = Bytes(file);
        try {
            Database database(file);
            ADD_FAILURE() << "it opened";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
        EXPECT_EQ(Bytes(file), before);
    }
}

TEST(Database, ANewFileAndItsJournalAreTheOwnersAlone) {
    if (IsOnPostgres()) GTEST_SKIP() << "files only";
    const TemporaryFolder folder;
    const std::string file = NewDatabase(folder);
    Database database(file);
    // The transaction stays open during the checks because SQLite removes the -wal and -shm files
    // when the last connection closes.
    Transaction sql(database, Transaction::Write);
    sql.Lock("open");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat status{};
        ASSERT_EQ(stat((file + suffix).c_str(), &status), 0) << suffix;
        // Exactly reading and writing for the owner, with nothing for the group or others.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << suffix;
    }
}

// The journal of a program that died after 200 commits, each in a lock's name.
TEST(Database, ADamagedJournalIsCopiedAndReported) {
    if (IsOnPostgres()) GTEST_SKIP() << "files only";
    for (const bool isDamaged : {false, true}) {
        const TemporaryFolder folder;
        const std::string file = NewDatabase(folder);
        if (const pid_t writer = fork(); writer == 0) {
            Database database(file);
            for (int i = 0; i < 200; ++i) {
                Transaction sql(database, Transaction::Write);
                sql.Lock(ToText(i));
                sql.Commit();
            }
            // Skips the destructors, which would otherwise close the database and clear the
            // journal away. It also keeps the child from going on with the parent's tests.
            _exit(0);  // as if killed: the journal stays
        } else {
            waitpid(writer, nullptr, 0);
        }
        const std::string journal = file + "-wal";
        if (isDamaged) {
            // Overwrites 32 bytes in the middle without changing the length. SQLite reads a
            // journal up to the first frame whose checksum fails, so the commits after this point
            // are lost.
            std::fstream(journal, std::ios::in | std::ios::out | std::ios::binary).seekp(Bytes(journal).size() / 2)
                << std::string(32, 'x');
        }
        // Taken after the damage but before the database is opened, since opening recovers the
        // journal and may change it. The copy has to match this state.
        const std::string found = Bytes(journal);

        Database database(file);
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().string().starts_with(journal + ".")) copies.push_back(entry.path());
        // An intact journal gives back all 200 names, a damaged one fewer.
        EXPECT_EQ(LockNames(database).size() < 200, isDamaged);
        ASSERT_EQ(database.Notices().size(), isDamaged ? 1u : 0u);
        ASSERT_EQ(copies.size(), isDamaged ? 1u : 0u);
        if (!isDamaged) continue;
        // The notice has to name the copy, so that whoever reads it can find the file.
        EXPECT_NE(database.Notices()[0].find(copies[0].string()), std::string::npos) << database.Notices()[0];
        EXPECT_EQ(Bytes(copies[0]), found);
    }
}

}  // namespace
