#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "backend/client/Client.h"
#include "backend/client/LocalTransport.h"
#include "backend/client/Requests.h"
#include "backend/service/Operator.h"
#include "backend/service/Secrets.h"
#include "backend/storage/Connection.h"
#include "base/Clock.h"
#include "base/TemporaryFolder.h"

using namespace backend;

inline std::filesystem::path ProgramFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

inline std::filesystem::path ContentFolder() {
    return ProgramFolder().parent_path() / "assets/service";
}

// An empty database: a SQLite file in the folder, or a schema of its own when tests/with-postgres runs the tests.
inline std::string NewDatabase(const TemporaryFolder& folder) {
    const char* postgres = std::getenv("ZORVEK_TEST_POSTGRES");
    if (!postgres) return folder / "service.db";
    const std::string schema = "test_" + Secrets::NewToken().substr(0, 16);
    Connection(postgres).Execute("CREATE SCHEMA " + schema, {}, 0);
    return postgres + ("&options=-csearch_path%3D" + schema);
}

// Has eight racers, numbered from 0, ask at once; answers how many succeeded.
inline int SuccessesOfRace(const std::function<Answer(int racer)>& ask) {
    std::atomic<int> successes = 0;
    std::vector<std::jthread> racers;
    for (int i = 0; i < 8; ++i) racers.emplace_back([&, i] { successes += ask(i).IsSuccess(); });
    racers.clear();
    return successes;
}

inline Json Texts(std::initializer_list<std::pair<std::string, std::string>> values) {
    Json columns = Json::object();
    for (const auto& [name, text] : values) columns[name] = TaggedText(text);
    return columns;
}

// A guest on a device of their own.
struct TestPlayer {
    explicit TestPlayer(Transport& transport)
        : client(transport, {.loadLogin = [] { return ""; }, .saveLogin = [this](auto& value) { login = value; }}) {
        Expect(Requests::SignUp(id, password, "test"));
    }

    Answer Send(const Request& request) { return client.Send(request); }
    int StatusOf(const Request& request) { return Send(request).status; }

    // For sending past the client.
    Request Signed(Request request) const {
        request.token = login.substr(0, login.find(' '));
        return request;
    }

    // The answer's value; throws on a failure.
    Json Expect(const Request& request) {
        const Answer answer = Send(request);
        if (!answer.IsSuccess()) throw std::runtime_error(request.operation + " failed: " + answer.message);
        return answer.value;
    }

    Requests::RowAddress Insert(const std::string& table, const Json& columns = Json::object()) {
        return {table, Expect(Requests::InsertRow(table, columns)).at("inDate")};
    }

    std::string Column(const std::string& table, const std::string& name) {
        return Expect(Requests::ReadRows(table)).at("rows").at(0).at(name).front();
    }

    std::string Account() { return Expect(Requests::UserInfo()).at("row").at("inDate"); }

    const std::string id = Secrets::NewUniqueId();
    const std::string password = Secrets::NewUniqueId();
    std::string login;
    Client client;
};

// The real service with the game's content, on a new database, at noon on a Wednesday.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() { Clock::Set(DateTime(2026, 1, 7, 12)); }
    ~ServiceTest() override { Clock::Set(std::nullopt); }

    static void SkipDays(double days) { Clock::Advance(days * DateTime::SecondsPerDay); }

    TemporaryFolder folder;
    const std::string database = NewDatabase(folder);
    Service service{{.database = database, .contentFolder = ContentFolder(), .drawSeed = 1}};
    LocalTransport transport{service};
    Operator staff{service};
};
