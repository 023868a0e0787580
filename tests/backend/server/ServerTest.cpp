// Real server processes, reached over real sockets.
#include <arpa/inet.h>
#include <httplib.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "backend/ServiceTest.h"
#include "backend/client/HttpTransport.h"
#include "base/ChildProcess.h"
#include "base/Format.h"

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

namespace {

// A connection that sends whatever it is told to.
class RawSocket {
public:
    // Only the port is taken from the address, as what follows its last colon; the host is the
    // loopback in any case. Port and host go in network byte order.
    explicit RawSocket(const std::string& address) {
        const sockaddr_in target{AF_INET, htons(ToInt(Split(address, ':').back())), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(handle, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
    }
    // The destructor closes the handle, so a copy would close it a second time.
    RawSocket(const RawSocket&) = delete;
    ~RawSocket() { close(handle); }

    // The server may hang up before it has read everything. Without MSG_NOSIGNAL, writing to such
    // a connection would raise SIGPIPE and end the whole test program.
    void Send(const std::string& bytes) const { send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // All that comes until the server hangs up.
    std::string Receive() const {
        // A count of 0 means that the other side closed and a negative one that the connection
        // failed; both end the loop. A server that kept the connection open would block the caller
        // here.
        std::string text;
        char buffer[4096];
        for (ssize_t count; (count = recv(handle, buffer, sizeof buffer, 0)) > 0;) text.append(buffer, count);
        return text;
    }

private:
    // Closed on exec, so that a server started later does not inherit the connection and keep it
    // open.
    int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// Written by hand, so that a test can cut or spoil the request. Each extra header must bring its
// own line break, because the blank line that ends the headers follows at once.
std::string Post(const std::string& operation, const std::string& body, const std::string& headers = "") {
    return fmt::format("POST /v1/{} HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}\r\n{}",
                       operation, body.size(), headers, body);
}

// Gives each test a database of its own and runs the server program on it, either as a lasting
// server through Serve or as a single operator's command through Command.
class Server : public testing::Test {
protected:
    // The members are built in the order of their declaration, and each needs the one before: the
    // process must run to print its address, and the transport must have that address.
    struct Running {
        Running(Strings commandLine, const std::filesystem::path& log)
            : process(std::move(commandLine), log), address(process.WaitForOutput("listening on ")) {}

        ChildProcess process;
        std::string address;
        HttpTransport transport{address};
    };

    // Puts the program in front and the database at the end: {"block", "Kit"} becomes the
    // program's path, block, Kit, --db and the database.
    Strings CommandLine(Strings words) const {
        words.insert(words.begin(), ChildProcess::Sibling("zorvek-server"));
        words.insert(words.end(), {"--db", database});
        return words;
    }

    // Port 0 has the system pick a free port, so several servers can run side by side. The braces
    // build the result in the caller's place, so nothing in Running has to move.
    Running Serve(Strings options = {}) {
        options.insert(options.begin(), {"serve", "--listen", "127.0.0.1:0"});
        return {CommandLine(options), NewFile()};
    }

    // Waits for the command to end and answers its exit status.
    int Command(const Strings& words) { return ChildProcess(CommandLine(words), NewFile()).Wait(); }
    // Names count up, 1, 2, 3, so no two processes share an output file.
    std::filesystem::path NewFile() { return folder / ToText(++fileCount); }

    // Must stay above the database, whose name may be made from it.
    TemporaryFolder folder;
    const std::string database = NewDatabase(folder);
    int fileCount = 0;
};

TEST_F(Server, PlayersOnTwoServersOfOneDatabaseMeetAndEachGiftIsPaidOnce) {
    Running first = Serve(), second = Serve();
    TestPlayer player(first.transport), other(second.transport);
    player.Expect(Requests::SetNickname("Kit"));
    other.Expect(Requests::SetNickname("Ash"));

    // Each player speaks through a different server, yet the lines are numbered 1 and 2 in one
    // sequence, and both players fetch the same list.
    for (TestPlayer* chatter : {&player, &other}) chatter->Expect({"chat.join", {{"channel", "lobby"}}});
    player.Expect({"chat.say", {{"text", "hi"}}});
    other.Expect({"chat.say", {{"text", "hello"}}});
    const Json heard = Json::parse(R"([{"number": 1, "nickname": "Kit", "text": "hi"},
                                       {"number": 2, "nickname": "Ash", "text": "hello"}])");
    for (TestPlayer* chatter : {&player, &other})
        EXPECT_EQ(chatter->Expect({"chat.fetch", {{"channel", "lobby"}, {"after", 0}}}).at("lines"), heard);

    const auto tower = player.Insert("R_TOWER");
    // The lower score goes in first, so the expected order, 900 before 700, cannot come from the
    // order of arrival.
    player.Expect(Requests::UpdateScore(tower, "SCORE", 700));
    other.Expect(Requests::UpdateScore(other.Insert("R_TOWER"), "SCORE", 900));
    for (TestPlayer* ranked : {&player, &other}) {
        const Json top = ranked->Expect(Requests::TopRanks("tower", 10)).at("rows");
        ASSERT_EQ(top.size(), 2u);
        EXPECT_EQ(top[0].at("nickname"), "Ash");
        EXPECT_EQ(top[1].at("nickname"), "Kit");
    }

    EXPECT_EQ(Command({"coupon", "HELLO", "--credits", "5"}), 0);
    EXPECT_EQ(Command({"post", "Gift", "--item", "10001", "--quantity", "9", "--to", "Kit"}), 0);
    EXPECT_EQ(Command({"post", "Gift", "--item", "10001", "--quantity", "9", "--to", "Nobody"}), 1);
    EXPECT_EQ(Command({"post", "For all", "--item", "10001", "--quantity", "3"}), 0);
    {  // a score of a week that has ended
        // The child processes keep their own time, so a second service inside the test, with its
        // clock set back a week, records the score on the same database. Afterwards the test's
        // clock runs normally again.
        Clock::Set(Clock::UtcNow().AddDays(-7));
        Service past({.database = database, .contentFolder = ContentFolder()});
        EXPECT_TRUE(past.Handle(player.Signed(Requests::UpdateScore(tower, "CT0", 1))).IsSuccess());
        Clock::Set(std::nullopt);
    }

    using Requests::Mailbox;
    // A deque builds the players in place and never moves them as it grows; each one's client
    // holds a callback to its own address.
    std::deque<TestPlayer> visitors;
    for (int i = 0; i < 8; ++i) visitors.emplace_back(i % 2 ? first.transport : second.transport);
    // Eight players on both servers ask for the rewards of the past week at the same moment. All
    // must get an answer, and further down Kit must find exactly one reward, not one for each
    // request.
    EXPECT_EQ(SuccessesOfRace([&](int i) { return visitors[i].Send(Requests::ListPosts(Mailbox::RankingRewards)); }),
              8);
    // Ash sees the post for all but not the gift addressed to Kit.
    EXPECT_EQ(other.Expect(Requests::ListPosts(Mailbox::Operators)).front().size(), 1u) << "the post for all";

    // Four claims come together: the coupon, two posts from operators and one ranking reward.
    std::vector<Request> claims = {Requests::RedeemCoupon("HELLO")};
    for (const Mailbox mailbox : {Mailbox::Operators, Mailbox::RankingRewards}) {
        const Json posts = player.Expect(Requests::ListPosts(mailbox)).front();
        ASSERT_EQ(posts.size(), mailbox == Mailbox::Operators ? 2u : 1u);
        for (const Json& post : posts) claims.push_back(Requests::ClaimPost(mailbox, post.at("inDate").front()));
    }
    const auto money = player.Insert("MONEY");
    for (const Request& claim : claims) {
        // A racer counts only if it gets the goods and then also saves them with the claim's mark.
        // So it does not matter at which of the two steps the others are turned away, as long as
        // one save goes through.
        const auto claimAndSave = [&](int i) {
            Transport& through = (i % 2 ? first : second).transport;
            // Sent past the player's client, so that eight threads can use the same login through
            // both servers.
            const Answer goods = through.Send(player.Signed(claim));
            if (!goods.IsSuccess()) return goods;
            return through.Send(player.Signed(Requests::TransactionWrite({{money, Texts({{"CREDIT", ToText(i)}})}},
                                                                         Json::array({goods.value.at("claim")}))));
        };
        EXPECT_EQ(SuccessesOfRace(claimAndSave), 1) << claim.arguments.dump();
    }

    EXPECT_EQ(Command({"latest-version", "2.5"}), 0);
    EXPECT_EQ(player.Expect(Requests::LatestVersion()).at("version"), "2.5");
    EXPECT_EQ(Command({"block", "Kit"}), 0);
    EXPECT_EQ(player.StatusOf(Requests::UserInfo()), 403);
    // What the server prints must hold neither the password nor the access token, though both were
    // sent to it.
    for (const std::string& secret : {player.password, player.Signed({}).token})
        EXPECT_EQ(first.process.Output().find(secret), std::string::npos);
    first.process.WaitForOutput("/v1/account.info 403");
}

TEST_F(Server, ADatabaseFailureIsToldToTheOperatorAndNotToThePlayer) {
    Running server = Serve();
    TestPlayer player(server.transport);
    // Removed behind the running server's back, so the next log record fails inside the database
    // and not in any check of the request.
    Connection(database).Execute("DROP TABLE logs", {}, 0);
    const Answer answer = player.Send(Requests::InsertLog("IAP", Json::object()));
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.message, "The database is not available");
    // The name of the table belongs in the server's output, while the player's message above is a
    // general one.
    EXPECT_NE(server.process.WaitForOutput("account.log StorageError: ").find("logs"), std::string::npos);
}

TEST_F(Server, BadVisitorsGetNowhereAndHoldNobodyUp) {
    Running server = Serve();
    TestPlayer player(server.transport);
    const auto row = player.Insert("MONEY", Texts({{"COIN", "5"}}));
    const std::string login = "Authorization: Bearer " + player.Signed({}).token + "\r\n";
    // Would raise the coins from 5 to 999, so a balance that is still 5 shows that no spoiled
    // request was carried out.
    const std::string rich = Requests::UpdateRow({row, Texts({{"COIN", "999"}})}).arguments.dump();
    const std::string whole = Post("row.update", rich, login);

    // A RawSocket can be neither copied nor moved, and a deque builds its elements in place.
    std::deque<RawSocket> dawdlers;
    // Visitor i leaves out the last i + 1 bytes: the first lacks one byte, the last a hundred. All
    // of them stay connected while the requests below are tried, so they would hold up a server
    // that waited for them.
    for (int i = 0; i < 100; ++i) dawdlers.emplace_back(server.address).Send(whole.substr(0, whole.size() - 1 - i));

    // Most are the valid request with one thing spoiled. The brackets are balanced, so only their
    // depth is unusual. The second Content-Length contradicts the true one that Post writes. The
    // text with a zero byte is given its length, 12, because it would otherwise end at that byte.
    // The last is no HTTP at all.
    const std::string attacks[] = {
        Post("row.update", rich.substr(1), login),
        Post("row.update", "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}", login),
        Post("row.update", rich + std::string(2'000'000, ' '), login),
        Post("row.update", rich, login + "X-Pad: " + std::string(100'000, 'x') + "\r\n"),
        Post("row.update", rich, login + "Content-Encoding: gzip\r\n"),
        Post("row.update", rich, login + "Content-Length: 2\r\n"),
        Post("row.update", rich + std::string("\0{\"junk\": 1}", 12), login),
        Post("row.update", rich, "Authorization: Bearer " + Secrets::NewToken() + "\r\n"),
        std::string(100'000, '\xff'),
    };
    for (const std::string& attack : attacks) {
        // A new connection each time, so one refusal cannot affect the next. The player's read
        // afterwards also shows that others are still served.
        const RawSocket visitor(server.address);
        visitor.Send(attack);
        EXPECT_EQ(visitor.Receive().find("Success"), std::string::npos) << attack.substr(0, 200);
        EXPECT_EQ(player.Column("MONEY", "COIN"), "5");
    }
    // Returns for each one only when the server has given up on it and closed the connection.
    for (const RawSocket& dawdler : dawdlers) EXPECT_EQ(dawdler.Receive().find("Success"), std::string::npos);
    EXPECT_EQ(player.Column("MONEY", "COIN"), "5");
    EXPECT_EQ(httplib::Client(server.address).Get("/health")->body, "ok\n");
}

TEST_F(Server, ItFinishesARequestThatHadBegunWhenItWasToldToStop) {
    Running server = Serve();
    const std::string request = Post("service.time", "{}");
    const RawSocket visitor(server.address);
    // All but the closing brace, so the server has begun a request that it cannot answer yet.
    visitor.Send(request.substr(0, request.size() - 1));
    EXPECT_TRUE(server.transport.Send(Requests::Ping()).IsSuccess());  // so the earlier connection was taken, too

    // Once pings fail, the server no longer takes new requests. Only then does the missing byte
    // arrive, so the answer must come from a server that is already stopping.
    server.process.Signal(SIGTERM);
    while (server.transport.Send(Requests::Ping()).IsSuccess()) std::this_thread::sleep_for(5ms);
    visitor.Send("}");
    EXPECT_NE(visitor.Receive().find("utcTime"), std::string::npos);
    // Finishing the request must still lead to a regular exit, not to an end by the signal.
    EXPECT_EQ(server.process.Wait(), 0);
}

TEST_F(Server, ItRefusesToStartOnADatabaseThatItCannotUseAndNamesIt) {
    if (Connection::IsPostgres(database)) GTEST_SKIP() << "files only";
    namespace fs = std::filesystem;
    // Whoever owns a file can write it, whatever its mode, and so can root.
    Strings otherUser;
    // As root, the test has the server run as another user, so that the file's mode counts.
    // Otherwise the prefix stays empty and changes nothing.
    if (getuid() == 0) otherUser = {"setpriv", "--reuid", "nobody", "--regid", "nogroup", "--clear-groups"};
    // Everyone may enter the folder and write in it, so only the database file itself can be the
    // obstacle.
    fs::permissions(folder.Path(), fs::perms::all);
    // The first leaves an empty file, the second a complete database that its mode lets everyone
    // read and nobody write.
    const std::function<void()> makings[] = {
        [&] { std::ofstream{database}; },
        [&] {
            Database{database};
            fs::permissions(database, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        },
    };
    for (const auto& make : makings) {
        // Clears away the file of the round before; in the first round there is none, which is no
        // error.
        fs::remove(database);
        make();
        Strings commandLine = CommandLine({"serve", "--listen", "127.0.0.1:0"});
        commandLine.insert(commandLine.begin(), otherUser.begin(), otherUser.end());
        ChildProcess server(commandLine, NewFile());
        // The message must carry the database's path, and the process must then end by itself with
        // status 1.
        ASSERT_NO_THROW(server.WaitForOutput("zorvek-server: cannot use the database " + database)) << server.Output();
        EXPECT_EQ(server.Wait(), 1);
    }
}

TEST_F(Server, ItIsUnwellWhileItsDatabaseRefusesWrites) {
    if (Connection::IsPostgres(database)) GTEST_SKIP() << "SQLite's lock has a time limit";
    Running server = Serve();
    httplib::Client visitor(server.address);
    // The server answers only after its own wait for the lock has run out, so the visitor has to
    // be more patient than that.
    visitor.set_read_timeout(30s);
    EXPECT_EQ(visitor.Get("/health")->status, 200);
    {
        // Leaving the block destroys this connection and with it the lock, so the check after it
        // can succeed again without a restart.
        Connection operatorCommand(database);  // which holds the lock on writing for too long
        operatorCommand.Begin(true);
        const auto answer = visitor.Get("/health");
        EXPECT_EQ(answer->status, 503);
        EXPECT_EQ(answer->body, "the database cannot be written\n");
    }
    EXPECT_EQ(visitor.Get("/health")->status, 200);
}

TEST_F(Server, KilledUnderLoadItLosesNoAcknowledgedWrite) {
    constexpr int playerCount = 8;
    Running doomed = Serve();
    // The threads keep references to the players, which stay valid because a deque does not move
    // its elements when more are added at the end.
    std::deque<TestPlayer> players;
    std::array<std::atomic<int>, playerCount> acknowledged{};
    std::vector<std::jthread> writers;
    for (int i = 0; i < playerCount; ++i) {
        TestPlayer& player = players.emplace_back(doomed.transport);
        // The two rows are inserted while the captures are made, before the thread starts, so each
        // writer begins with both in place.
        writers.emplace_back(
            [&player, &count = acknowledged[i], money = player.Insert("MONEY"), user = player.Insert("USER")] {
                // Both rows get the number after the last acknowledged one, and the count rises
                // only on success. If 41 was acknowledged when the server died, 41 is stored, or
                // 42 if that write was kept but its answer was lost.
                const auto next = [&] { return Texts({{"N", ToText(count + 1)}}); };
                while (player.Send(Requests::TransactionWrite({{money, next()}, {user, next()}})).IsSuccess()) ++count;
            });
    }
    // Waits until every writer has at least 20 acknowledged writes, but no longer than 6000 times
    // 10 milliseconds, about a minute.
    for (int left = 6000; left > 0 && std::ranges::any_of(acknowledged, [](int count) { return count < 20; }); --left)
        std::this_thread::sleep_for(10ms);
    // SIGKILL cannot be caught, so the server gets no chance to tidy up. The writers' next
    // requests fail, which ends their loops, and clearing the vector joins them before the counts
    // are read.
    doomed.process.Signal(SIGKILL);
    writers.clear();

    Running heir = Serve();
    for (int i = 0; i < playerCount; ++i) {
        const auto stored = [&](const char* table) {
            // The logins were issued by the server that was killed; the new one must know them
            // from the database.
            const Answer answer = heir.transport.Send(players[i].Signed(Requests::ReadRows(table)));
            return ToInt(answer.value.at("rows").at(0).at("N").front().get<std::string>());
        };
        EXPECT_GE(acknowledged[i], 20);
        // At least, not equal, because of a write that may have been stored without an answer. The
        // two tables must agree in any case, since one transaction wrote both.
        EXPECT_GE(stored("MONEY"), acknowledged[i]);
        EXPECT_EQ(stored("MONEY"), stored("USER"));
    }
}

TEST_F(Server, TheClientTrustsOnlyAVerifiedCertificateAndGivesUpOnASilentServer) {
    // In the first three the host is not this machine: one merely begins with the loopback
    // address, and in another localhost is only the user name before the @. The last has the wrong
    // scheme.
    for (const char* address :
         {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org", "ftp://localhost"})
        EXPECT_THROW(HttpTransport{address}, std::invalid_argument) << address;

    const std::string certificate = NewFile(), key = NewFile();
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                            "subjectAltName=DNS:localhost", "-out", certificate, "-keyout", key},
                           NewFile())
                  .Wait(),
              0);
    Running server = Serve({"--cert", certificate, "--key", key});
    const std::string byName = Replaced(server.address, "127.0.0.1", "localhost");
    EXPECT_FALSE(HttpTransport(byName).Send(Requests::Ping()).IsSuccess()) << "nobody vouches for it";
    // OpenSSL reads its trusted certificates from this file, so from here on the self-signed one
    // vouches for itself.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_TRUE(HttpTransport(byName).Send(Requests::Ping()).IsSuccess());
    EXPECT_FALSE(server.transport.Send(Requests::Ping()).IsSuccess()) << "it is for another name";

    // A stopped process keeps its port, and the system still accepts connections for it, so the
    // client meets silence and not a refusal. Only its limit of 100 milliseconds ends the wait.
    server.process.Signal(SIGSTOP);
    EXPECT_EQ(HttpTransport(byName, 100ms).Send(Requests::Ping()).errorCode, "NetworkError");
    // The environment belongs to the whole test program, so later tests would otherwise inherit
    // this setting.
    unsetenv("SSL_CERT_FILE");
}

TEST_F(Server, TwoGamesSeeEachOthersChatAndRanksAndALinkedAccountMovesToAThird) {
    Running server = Serve();
    // Plays a script in a game process of its own. The script's result comes back as the exit
    // status.
    const auto play = [&](const std::string& name) {
        const auto script = ProgramFolder().parent_path() / "tests/backend/server" / (name + ".play");
        return ChildProcess({ChildProcess::Sibling("zorvek-dev"), "play", script, "--server", server.address},
                            NewFile());
    };
    ChildProcess ann = play("ann");
    // Bob starts only after the server has reported Ann's request to join, so she does not come
    // too late for what he says.
    server.process.WaitForOutput("/v1/chat.join");
    ChildProcess bob = play("bob");
    EXPECT_EQ(ann.Wait(), 0) << ann.Output();
    EXPECT_EQ(bob.Wait(), 0) << bob.Output();
    // Both games have ended by now, so whatever Ann's script did to her account is complete before
    // the third game looks for it.
    ChildProcess elsewhere = play("ann_elsewhere");
    EXPECT_EQ(elsewhere.Wait(), 0) << elsewhere.Output();
}

}  // namespace
