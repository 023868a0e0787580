#include <future>

#include "backend/ServiceTest.h"
#include "backend/storage/Transaction.h"

namespace {

using namespace std::chrono_literals;

std::vector<std::string> LockNames(Database& database) {
    Transaction sql(database, Transaction::Read);
    std::vector<std::string> names;
    for (const auto& [name] : sql.Query<1>("SELECT name FROM locks ORDER BY name")) names.push_back(name);
    return names;
}

TEST(Database, AReadNeedNotWaitForAWriteAndSeesOnlyWhatIsCommitted) {
    const TemporaryFolder folder;
    Database database(NewDatabase(folder));
    {
        Transaction sql(database, Transaction::Write);
        sql.Lock("committed");
        sql.Commit();
    }
    std::optional<Transaction> writing(std::in_place, database, Transaction::Write);
    writing->Lock("open");

    auto reading = std::async(std::launch::async, [&] { return LockNames(database); });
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
    EXPECT_EQ(LockNames(database), std::vector<std::string>{});
}

}  // namespace
