#include "backend/storage/Database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "backend/storage/Connection.h"
#include "backend/storage/Journal.h"
#include "backend/storage/Schema.h"
#include "backend/storage/Transaction.h"
#include "base/Clock.h"
#include "base/Format.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

constexpr int postgresConnections = 16;
constexpr int sqliteReaders = 4;
// A row of the locks table that no account can be named, there only while the database is checked.
constexpr char writeCheckLock[] = "write check";
// Where SQLite's shared memory file holds the lock that each connection to the database keeps.
constexpr off_t connectionLockOffset = 128;

constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;

// The files that this process has open: the journal of one of them is in use, and must not be judged.
std::mutex openFilesMutex;
std::multiset<std::string> openFiles;

std::string Errno() {
    return std::strerror(errno);
}

// Without touching SQLite's locks: closing a file drops every lock that this process holds on it.
bool IsOpenElsewhere(const std::string& file) {
    const int handle = open((file + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return false;
    struct flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = connectionLockOffset;
    lock.l_len = 1;
    const bool isLocked = fcntl(handle, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(handle);
    return isLocked;
}

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

// SQLite drops every commit that follows a damaged frame in the journal, and the first write after opening may
// overwrite them. A copy keeps them for whoever can mend them.
std::optional<std::string> KeepDamagedJournal(const std::string& file) {
    const fs::path journal = file + "-wal";
    const JournalContents contents = ReadJournal(journal);
    if (contents.lostCommits == 0 && !contents.isHeaderDamaged) return std::nullopt;
    const std::string stamp = Replaced(Clock::UtcNow().ToIso(), ":", "-");
    fs::path copy = journal.string() + "." + stamp;
    for (int i = 2; fs::exists(copy); ++i) copy = journal.string() + "." + stamp + "-" + ToText(i);
    try {
        fs::copy_file(journal, copy);
        fs::permissions(copy, ownerOnly);
    } catch (const fs::filesystem_error& error) {
        throw StorageError(journal.string() + " is damaged, and cannot be copied: " + error.what());
    }
    const std::string lost = contents.isHeaderDamaged ? "its header is damaged, so nothing in it"
                                                      : ToText(contents.lostCommits) + " commits after the first " +
                                                            ToText(contents.commits);
    return journal.string() + " is damaged: " + lost + " could be recovered. A copy of it as found is in " +
           copy.string();
}

void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

// Made beside its place and moved there whole, so that a file at the path always holds the tables, and readable by
// its owner alone, as SQLite's own files beside it will be.
void MakeFile(const fs::path& file) {
    const fs::path draft = file.string() + ".new-" + ToText(std::random_device()());
    const auto removeDraft = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(draft.string() + suffix, ignored);
    };
    const int handle = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (handle < 0) throw StorageError("cannot make " + draft.string() + ": " + Errno());
    close(handle);
    try {
        Connection connection(draft);  // closing it moves its journal into the file
        connection.Begin(true);
        CreateSchema(connection);
        connection.Commit();
    } catch (...) {
        removeDraft();
        throw;
    }
    // Another program may have made the file meanwhile, in the same way; then that one is used.
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0 && errno != EEXIST) {
        const std::string reason = Errno();
        removeDraft();
        throw StorageError("cannot make " + file.string() + ": " + reason);
    }
    removeDraft();
    SyncFolder(fs::absolute(file).parent_path());
}

// Only a file that did not exist is made into a new database: anything else at the path is somebody's.
void CheckFile(const std::string& file) {
    if (SizeOf(file) == 0) throw StorageError("the file is empty; it was left as it is");
    Connection reading(file, Connection::Access::ReadOnly);
    const auto verdict = reading.Execute("PRAGMA quick_check(1)", {}, 1).cells;
    if (verdict != std::vector<std::string>{"ok"}) throw StorageError("the file is damaged; it was left as it is");
    if (!HasServiceTables(reading)) throw StorageError("the file holds no tables of the game's; it was left as it is");
}

}  // namespace

Database::Database(const std::string& given) : location(given), isPostgres(Connection::IsPostgres(given)) {
    try {
        if (!isPostgres) {
            const std::string key = fs::absolute(location).lexically_normal();
            const std::lock_guard lock(openFilesMutex);
            const bool isInUse = openFiles.contains(key) || IsOpenElsewhere(location);
            // Judged before SQLite reads it, which may be the first step to overwriting it.
            if (!isInUse && SizeOf(location + "-wal") > 0) {
                if (!fs::exists(location))
                    throw StorageError("its journal " + location + "-wal is there without it: move that away");
                if (auto notice = KeepDamagedJournal(location)) notices.push_back(std::move(*notice));
            }
            if (fs::exists(location))
                CheckFile(location);
            else
                MakeFile(location);
            openFiles.insert(key);
            isListed = true;
        }
        auto first = std::make_unique<Connection>(location);
        first->Begin(true);
        // Servers that start together must not race to make the same table.
        if (isPostgres) first->Execute("SELECT pg_advisory_xact_lock(1)", {}, 1);
        CreateSchema(*first);
        first->Commit();
        if (isPostgres) {
            writers.idle.push_back(std::move(first));
            for (int i = 1; i < postgresConnections; ++i)
                writers.idle.push_back(std::make_unique<Connection>(location));
        } else {
            sharedWriter = std::make_unique<SharedWriter>(std::move(first));
            for (int i = 0; i < sqliteReaders; ++i)
                readers.idle.push_back(std::make_unique<Connection>(location, Connection::Access::ReadOnly));
        }
        // A file that cannot be written opens as if it were sound.
        WriteAndCommit();
    } catch (const StorageError& error) {
        Forget();
        throw StorageError("cannot use the database " + Name() + ": " + error.what());
    }
}

Database::~Database() {
    Forget();
}

void Database::Run(bool isWriting, const std::function<void(Transaction&)>& work) {
    const auto run = [&] {
        Transaction sql(*this, isWriting ? Transaction::Write : Transaction::Read);
        work(sql);
    };
    if (isWriting && sharedWriter)
        sharedWriter->Run(run);
    else
        run();
}

void Database::CheckWritable() try { WriteAndCommit(); } catch (const StorageError& error) {
    throw StorageError("cannot write the database " + Name() + ": " + error.what());
}

// Leaves nothing behind, but writes and syncs as a save does.
void Database::WriteAndCommit() {
    Run(true, [](Transaction& sql) {
        sql.Lock(writeCheckLock);
        sql.Run("DELETE FROM locks WHERE name = :1", writeCheckLock);
        sql.Commit();
    });
}

std::string Database::Name() const {
    // An address may hold a password, so only a file is named.
    return isPostgres ? "on PostgreSQL" : location;
}

void Database::Forget() {
    if (!isListed) return;
    const std::lock_guard lock(openFilesMutex);
    openFiles.erase(openFiles.find(fs::absolute(location).lexically_normal()));
    isListed = false;
}

Database::Pool& Database::PoolFor(bool isWriting) {
    return isWriting || isPostgres ? writers : readers;
}

std::unique_ptr<Connection> Database::Borrow(bool isWriting) {
    std::unique_lock lock(mutex);
    Pool& pool = PoolFor(isWriting);
    pool.hasIdle.wait(lock, [&pool] { return !pool.idle.empty(); });
    auto connection = std::move(pool.idle.back());
    pool.idle.pop_back();
    return connection;
}

void Database::GiveBack(std::unique_ptr<Connection> connection, bool isWriting) {
    const std::lock_guard lock(mutex);
    Pool& pool = PoolFor(isWriting);
    pool.idle.push_back(std::move(connection));
    pool.hasIdle.notify_one();
}

}  // namespace backend
