#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace soci {
class session;
}

namespace backend {

// One session with SQLite or PostgreSQL, with each statement prepared once. Values travel as text both ways, which
// both databases convert by the column's type; NULL reads as the empty text. Every failure is a StorageError.
class Connection {
public:
    struct Result {
        std::vector<std::string> cells;  // row after row
        long long changedRows = 0;
    };

    // A reading connection refuses every change, so that a reading transaction cannot write by mistake.
    enum class Access { Write, ReadOnly };

    explicit Connection(std::string location, Access access = Access::Write);
    ~Connection();

    static bool IsPostgres(const std::string& location);

    void Begin(bool isWriting);
    void Commit();
    void Rollback() noexcept;

    // `sql` names its values :1, :2 ..., each once and in order.
    Result Execute(const std::string& sql, std::vector<std::string> values, std::size_t columnCount);

private:
    struct Prepared;

    void Open();
    void ConfigureSqlite();

    std::string location;
    Access access;
    std::unique_ptr<soci::session> session;  // empty after it broke, until the next Begin
    std::map<std::string, std::unique_ptr<Prepared>> statements;
};

}  // namespace backend
