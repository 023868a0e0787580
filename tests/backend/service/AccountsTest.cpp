/*
 * Checks how accounts are opened, protected and refused, with the service inside the test's
 * process. Players mostly act through their client, while some tests go around it: they hand
 * tokens straight to the service, look into the database, or act as an operator. The clock is set
 * by hand, so months pass at once; only the test that compares durations measures real time.
 */
#include "backend/ServiceTest.h"
#include "backend/storage/Transaction.h"

namespace {

using Accounts = ServiceTest;

// Every caller signs in to the same outside identity; isNew says whether it is to be created or
// must exist already. Logging in or linking uses a token up, so tests ask for another one when
// they go on.
std::string ProviderToken(TestPlayer& player, bool isNew) {
    return player.Expect(Requests::ProviderSignIn("games", "kestrel", "correct horse", isNew)).at("providerToken");
}

TEST_F(Accounts, ALoginExpiresThenItsRefreshTokenThenOnlyThePasswordIsLeft) {
    TestPlayer player(transport);
    const std::string account = player.Account();

    // Long enough for the access token to run out but not the refresh token. Refreshing renews the
    // login, and the 366 days further down outlast that one's refresh token as well.
    SkipDays(31);
    EXPECT_EQ(player.Send(Requests::TokenLogIn()).errorCode, "401");
    player.Expect(Requests::RefreshLogin());
    EXPECT_EQ(player.Account(), account);

    SkipDays(366);
    EXPECT_EQ(player.StatusOf(Requests::RefreshLogin()), 401);
    player.Expect(Requests::LogIn(player.id, player.password));
    EXPECT_EQ(player.Account(), account);
}

TEST_F(Accounts, OnlyTheLatestLoginsAccessTokenOpensTheAccount) {
    TestPlayer player(transport);
    // Kept before the second login, which must make it worthless.
    const std::string replaced = player.Signed({}).token;
    player.Expect(Requests::LogIn(player.id, player.password));
    const std::string access = player.Signed({}).token;
    // A saved login is the access token, a space and the refresh token.
    const std::string refresh = player.login.substr(player.login.find(' ') + 1);
    // Goes straight to the service, so that any text can be tried as a token. An empty error code
    // means success.
    const auto errorWith = [&](std::string token) { return service.Handle({"account.info", {}, token}).errorCode; };

    EXPECT_EQ(errorWith(access), "");
    // The hash of the valid token is among them: knowing what is stored must not be enough to log
    // in. The last one is an empty token.
    for (const std::string& token : {replaced, refresh, Secrets::HashToken(access), std::string("' OR 1=1 --"), {}})
        EXPECT_EQ(errorWith(token), "401") << token;

    player.Expect(Requests::LogOut());
    EXPECT_EQ(errorWith(access), "401");
    EXPECT_EQ(player.login, "");
}

TEST_F(Accounts, NoSecretIsStoredAsItIs) {
    TestPlayer player(transport);
    const std::string providerToken = ProviderToken(player, true);
    std::string stored;
    Transaction sql(service.database, Transaction::Read);
    // One query gathers the hashes of passwords, provider tokens and logins, since both halves
    // have two columns.
    for (const auto& [first, second] : sql.Query<2>(
             "SELECT password_hash, token_hash FROM identities UNION SELECT access_hash, refresh_hash FROM logins"))
        stored += first + " " + second + " ";

    // Shows that password hashes were really read; with an empty result, the searches below would
    // pass without proving anything.
    EXPECT_NE(stored.find("$argon2"), std::string::npos);
    // Each token has 64 characters, so the space is at 64 and the refresh token starts at 65.
    for (const std::string& secret : {player.password, std::string("correct horse"), providerToken,
                                      player.login.substr(0, 64), player.login.substr(65)})
        EXPECT_EQ(stored.find(secret), std::string::npos);
}

TEST_F(Accounts, RepeatedWrongPasswordsMustWait) {
    TestPlayer player(transport);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(player.StatusOf(Requests::LogIn(player.id, "guess")), 401);
    // After five failures even the right password is put off, and three seconds later it is
    // accepted.
    EXPECT_EQ(player.StatusOf(Requests::LogIn(player.id, player.password)), 429);
    Clock::Advance(3);
    EXPECT_EQ(player.StatusOf(Requests::LogIn(player.id, player.password)), 200);
}

TEST_F(Accounts, ALinkedGuestIsFoundAgainFromAnotherDevice) {
    TestPlayer owner(transport), newcomer(transport);
    const std::string account = owner.Account();
    std::string token = ProviderToken(owner, true);
    // The token comes from another provider than the one named, and the failed check does not use
    // it up.
    EXPECT_EQ(owner.StatusOf(Requests::CheckFederation("social", token)), 401);
    // Here 204 says that no other account has this identity; the newcomer below gets 200, because
    // the owner's has it.
    EXPECT_EQ(owner.StatusOf(Requests::CheckFederation("games", token)), 204);
    EXPECT_EQ(owner.StatusOf(Requests::ConvertToFederated("games", token)), 204);
    EXPECT_EQ(owner.StatusOf(Requests::FederatedLogIn("games", token, "SYNC")), 401) << "a token is used up";
    token = ProviderToken(owner, false);
    EXPECT_EQ(owner.StatusOf(Requests::CheckFederation("games", token)), 204) << "its own link is no other account";

    EXPECT_EQ(newcomer.StatusOf(Requests::ProviderSignIn("games", "kestrel", "wrong horse", false)), 401);
    EXPECT_EQ(newcomer.StatusOf(Requests::ProviderSignIn("games", "kestrel", "wrong horse", true)), 409);
    token = ProviderToken(newcomer, false);
    EXPECT_EQ(newcomer.StatusOf(Requests::CheckFederation("games", token)), 200);
    // A refused link leaves the token unused, so the login below can still take it.
    EXPECT_EQ(newcomer.StatusOf(Requests::ConvertToFederated("games", token)), 409);
    // Gives up the guest's own account, which then answers 410, before the device moves to the
    // owner's.
    newcomer.Expect(Requests::SignOut("RETURN USER"));
    EXPECT_EQ(newcomer.StatusOf(Requests::LogIn(newcomer.id, newcomer.password)), 410);
    newcomer.Expect(Requests::FederatedLogIn("games", token, "SYNC"));
    EXPECT_EQ(newcomer.Account(), account);
    EXPECT_EQ(newcomer.StatusOf(Requests::FederatedLogIn("games", token, "SYNC")), 401) << "a token is used up";

    token = ProviderToken(newcomer, false);
    SkipDays(1);
    EXPECT_EQ(newcomer.StatusOf(Requests::FederatedLogIn("games", token, "SYNC")), 401) << "or runs out";
}

// Without a hash to check, a name that does not exist would answer at once, and so tell which names do.
TEST_F(Accounts, AMissingNameTakesAsLongToRefuseAsAWrongPassphrase) {
    TestPlayer player(transport);
    ProviderToken(player, true);
    // The middle one of three runs, so a single slow or fast one does not decide.
    const auto median = [&](const char* name) {
        std::vector<double> seconds;
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(player.StatusOf(Requests::ProviderSignIn("games", name, "wrong horse", false)), 401);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(seconds);
        return seconds[1];
    };
    median("nobody");  // makes the hash that stands in for a missing one
    // A quarter leaves room for a busy machine: if a wrong passphrase takes 40 milliseconds, a
    // missing name must take more than 10. Answering without any hash would be far quicker than
    // that.
    EXPECT_GT(median("nobody"), median("kestrel") / 4);
}

TEST_F(Accounts, NicknamesAreUniqueAndNeverLookLikeResults) {
    TestPlayer first(transport), player(transport);
    first.Expect(Requests::SetNickname("Kit"));
    // Until one is chosen the column is absent, not empty.
    EXPECT_FALSE(player.Expect(Requests::UserInfo()).at("row").contains("nickname"));

    // 409 is for names that are taken, reserved or shaped like a result or an account code, also
    // in other case or full-width letters; 400 is for text that is malformed or too long. The
    // Korean name has 20 characters in 60 bytes and passes, while 21 plain letters do not, so
    // characters are counted.
    const struct {
        std::string name;
        int status;
    } cases[] = {{"Kit", 409},
                 {"!err", 409},
                 {"!err_dup", 409},
                 {"-1", 409},
                 {"GUEST", 409},
                 {"guest", 409},
                 {"ＳＹＳＴＥＭ", 409},
                 {"kIT", 409},
                 {"Ｋｉｔ", 409},
                 {"7K3M-9QXA-T2BD-55WE", 409},
                 {"7k3m-9qxa-t2bd-55we", 409},
                 {"", 400},
                 {"two\nlines", 400},
                 {"a\rb", 400},
                 {"a\u0085b", 400},
                 {"a\u009bb", 400},
                 {"a\u2028b", 400},
                 {"a\u2029b", 400},
                 {"a\u202eb", 400},
                 {"a\u2066b", 400},
                 {"a\u2069b", 400},
                 {std::string(21, 'x'), 400},
                 {"bad\xff", 400},
                 {std::string("a\0b", 3), 400},
                 {"가나다라마바사아자차카타파하가나다라마바", 204},
                 {"'); DROP TABLE x;--", 204}};
    for (const auto& [name, status] : cases) EXPECT_EQ(player.StatusOf(Requests::SetNickname(name)), status) << name;
    // The last accepted name, stored as plain text with its quote and semicolon.
    EXPECT_EQ(player.Expect(Requests::UserInfo()).at("row").at("nickname"), "'); DROP TABLE x;--");
}

TEST_F(Accounts, AnAccountKeepsOnlyItsNewestLogRecords) {
    TestPlayer player(transport), other(transport);
    // The oldest record of all, so it would be the first to go if the limit were not kept for each
    // account.
    other.Expect(Requests::InsertLog("IAP", Texts({{"n", "0"}})));
    for (int i = 1; i <= 210; ++i) player.Expect(Requests::InsertLog("IAP", Texts({{"n", std::to_string(i)}})));
    const auto kept = [&](TestPlayer& whose) {
        const std::string account = whose.Account();
        Transaction sql(service.database, Transaction::Read);
        std::vector<int> numbers;
        for (const auto& [columns] : sql.Query<1>("SELECT columns FROM logs WHERE account = :1", account))
            numbers.push_back(std::stoi(Json::parse(columns).at("n").at("S").get<std::string>()));
        // The query asks for no order, so the numbers are sorted before the first and last are
        // compared.
        std::ranges::sort(numbers);
        return numbers;
    };
    const std::vector<int> players = kept(player);
    // Of 210 records the newest 200 stay, which are the numbers 11 to 210.
    ASSERT_EQ(players.size(), 200u);
    EXPECT_EQ(players.front(), 11);
    EXPECT_EQ(players.back(), 210);
    EXPECT_EQ(kept(other), std::vector{0});
}

TEST_F(Accounts, OperatorsBlockPlayersAndSetTheLatestVersion) {
    TestPlayer player(transport);
    player.Expect(Requests::SetNickname("Kit"));
    staff.SetBlocked("Kit", true);
    // The block holds for a login that already exists as well as for a new one with the right
    // password.
    EXPECT_EQ(player.StatusOf(Requests::TokenLogIn()), 403);
    EXPECT_EQ(player.StatusOf(Requests::LogIn(player.id, player.password)), 403);
    staff.SetBlocked("Kit", false);
    EXPECT_EQ(player.StatusOf(Requests::TokenLogIn()), 200);
    EXPECT_THROW(staff.SetBlocked("Nobody", true), std::runtime_error);

    // A nickname from before the rule that it must not look like an account code.
    TestPlayer innocent(transport), impostor(transport);
    const std::string code = innocent.Account(), impostorsCode = impostor.Account();
    {
        Transaction sql(service.database, Transaction::Write);
        // Written by SQL because SetNickname refuses such a name. Now one text is the innocent
        // player's code and the impostor's nickname.
        sql.Run("UPDATE accounts SET nickname = :1, nickname_key = LOWER(:2) WHERE id = :3", code, code, impostorsCode);
        sql.Commit();
    }
    // The text fits two accounts, so the command must refuse to choose, and the innocent player
    // stays unblocked.
    EXPECT_THROW(staff.SetBlocked(code, true), std::runtime_error);
    EXPECT_EQ(innocent.StatusOf(Requests::TokenLogIn()), 200);
    staff.SetBlocked("kit", true);
    EXPECT_EQ(player.StatusOf(Requests::TokenLogIn()), 403) << "nicknames are found as they read";

    staff.SetLatestVersion("1.10");
    // The refused text leaves the version set before in place. That one comes back as 1.10, so it
    // is kept as text and not shortened to 1.1 as a number.
    EXPECT_THROW(staff.SetLatestVersion("soon"), std::runtime_error);
    EXPECT_EQ(player.Expect(Requests::LatestVersion()).at("version"), "1.10");
}

}  // namespace
