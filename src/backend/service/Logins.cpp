// Getting into an account: guests, the two sign-in providers, and the tokens that follow.

#include <algorithm>

#include "backend/service/Operation.h"
#include "backend/service/Secrets.h"

namespace backend {
namespace {

// Both are counted in seconds from the call that grants them. After 30 days without play the
// access token fails, but Refresh still lets the game in until day 365.
constexpr UnixTime accessLifetime = 30 * secondsPerDay;
constexpr UnixTime refreshLifetime = 365 * secondsPerDay;
constexpr UnixTime providerTokenLifetime = 60 * 60;

// The lower limits hold where a password or name is first set. The login paths accept shorter
// ones, which then fail like any other wrong password.
constexpr std::size_t minGuestPassword = 32;
constexpr std::size_t minPassphrase = 8;
constexpr std::size_t maxPassword = 128;
constexpr std::size_t minProviderName = 3;
constexpr std::size_t maxProviderName = 40;
constexpr std::size_t maxNote = 100;

// After this many wrong passwords in a row each try must wait, twice as long every time, up to 2^10 seconds.
constexpr int freeTries = 4;
// Also keeps the shift in BeginTry within an int, however many failures pile up.
constexpr int maxDoublings = 10;

// One way into an account, keyed by provider and name. The provider is "guest" or one that
// Provider() admits. Handlers build it from the request without an account; Verify then fills that
// in from the database.
struct Identity {
    std::string provider;
    std::string name;
    std::string account = {};  // empty while no player belongs to it
};

// Shared by unknown names and wrong passwords, so that the answer does not tell them apart.
Refusal WrongPassword() {
    return {Status::Unauthorized, "BadCredentials", "Wrong name or password"};
}

// Any state besides "open" and "blocked" counts as closed, so a new state is turned away until it
// gets a line here.
void CheckIsOpen(const std::string& state) {
    if (state == "blocked") throw Refusal(Status::Forbidden, "Blocked", "This account is blocked");
    if (state != "open") throw Refusal(Status::Gone, "Closed", "This account was closed");
}

// "guest" is refused too, which keeps the provider operations, with their shorter passphrases,
// away from guest identities.
std::string Provider(const Call& call) {
    std::string provider = call.arguments.Name("provider");
    if (provider != "social" && provider != "games") throw Refusal::NotFound("provider");
    return provider;
}

// Counts the try as a failure beforehand, so that many tries at once cannot slip past the wait. Nothing for a name that
// does not exist.
std::optional<std::string> BeginTry(const Call& call, Identity& identity) {
    Transaction sql(call.service.database, Transaction::Write);
    // The returned failures already include this try.
    const auto found = sql.Find<4>(
        "UPDATE identities SET failures = failures + 1 WHERE provider = :1 AND name = :2 "
        "RETURNING password_hash, account, failures, retry_at",
        identity.provider, identity.name);
    if (!found) return std::nullopt;
    const auto& [hash, account, failures, retryAt] = *found;
    // Throwing before the commit undoes the count, so tries made during a wait do not lengthen it.
    if (call.now < std::stoll(retryAt))
        throw Refusal(Status::TooManyRequests, "TooManyTries", "Too many wrong passwords; try again later");
    // The fifth wrong password in a row gives an excess of 1: it is still checked, but the next
    // try must wait 2 seconds. The sixth makes that 4, and from the fourteenth on it stays at
    // 1024.
    if (const int excess = std::stoi(failures) - freeTries; excess > 0)
        sql.Run("UPDATE identities SET retry_at = :1 WHERE provider = :2 AND name = :3",
                call.now + (1 << std::min(excess, maxDoublings)), identity.provider, identity.name);
    // Committed before the password is checked, so the failure stands even if the caller then
    // throws.
    sql.Commit();
    identity.account = account;
    return hash;
}

// Hashing is slow on purpose, so it happens between transactions. A name that does not exist is checked against a hash
// of the same strength, so that the time of the answer does not tell which names do.
Identity Verify(const Call& call, Identity identity, const std::string& password) {
    const auto hash = BeginTry(call, identity);
    const auto strength = identity.provider == "guest" ? Secrets::Strength::Generated : Secrets::Strength::Chosen;
    // The hash is tested for existence last: the other way round, an unknown name would skip the
    // slow check and answer sooner.
    if (!Secrets::VerifyPassword(hash.value_or(Secrets::UnusableHash(strength)), password) || !hash)
        throw WrongPassword();
    // The right password also clears the wait that BeginTry may just have set for this very try.
    Transaction sql(call.service.database, Transaction::Write);
    sql.Run("UPDATE identities SET failures = 0, retry_at = 0 WHERE provider = :1 AND name = :2", identity.provider,
            identity.name);
    sql.Commit();
    return identity;
}

// The account column is left out and so stays NULL, which is what Link looks for. A taken name
// shows up as zero inserted rows. The caller commits.
void AddIdentity(Transaction& sql, const Identity& identity, const std::string& passwordHash) {
    if (sql.Run("INSERT INTO identities (provider, name, password_hash) VALUES (:1, :2, :3) ON CONFLICT DO NOTHING",
                identity.provider, identity.name, passwordHash) == 0)
        throw Refusal(Status::Conflict, "Duplicate", "That name is taken");
}

// The test for a free identity is part of the update itself, so two players cannot both pass it
// and then both link.
void Link(Transaction& sql, const Identity& identity, const std::string& account) {
    if (sql.Run("UPDATE identities SET account = :1 WHERE provider = :2 AND name = :3 AND account IS NULL", account,
                identity.provider, identity.name) == 0)
        throw Refusal(Status::Conflict, "Duplicate", "Another player belongs to that identity");
}

// Does not commit: StartLogin does, so that the account, its link and its first login appear
// together or not at all.
std::string CreateAccount(const Call& call, Transaction& sql, const Identity& identity) {
    std::string account = Secrets::NewKey();
    sql.Run("INSERT INTO accounts (id, state, note, created_at) VALUES (:1, 'open', :2, :3)", account,
            call.arguments.Text("note", 0, maxNote), call.now);
    Link(sql, identity, account);
    return account;
}

// Replaces any earlier login of the account, and commits.
Answer StartLogin(const Call& call, Transaction& sql, const std::string& account) {
    // Every way to new tokens passes this check, Refresh included. The account must have a row, or
    // value() throws.
    CheckIsOpen(sql.Value("SELECT state FROM accounts WHERE id = :1", account).value());
    const std::string access = Secrets::NewToken();
    const std::string refresh = Secrets::NewToken();
    // The values go in by position, so they must follow the column order of the table. Only hashes
    // are stored; the tokens themselves leave in the answer and cannot be read back later.
    sql.Run(
        "INSERT INTO logins VALUES (:1, :2, :3, :4, :5) ON CONFLICT (account) DO UPDATE SET "
        "access_hash = excluded.access_hash, access_expires_at = excluded.access_expires_at, "
        "refresh_hash = excluded.refresh_hash, refresh_expires_at = excluded.refresh_expires_at",
        account, Secrets::HashToken(access), call.now + accessLifetime, Secrets::HashToken(refresh),
        call.now + refreshLifetime);
    sql.Commit();
    return Answer::Success({{"accessToken", access}, {"refreshToken", refresh}});
}

// Commits.
Answer IssueProviderToken(const Call& call, Transaction& sql, const Identity& identity) {
    // Overwrites the identity's earlier token, so only the newest one works.
    const std::string token = Secrets::NewToken();
    sql.Run("UPDATE identities SET token_hash = :1, token_expires_at = :2 WHERE provider = :3 AND name = :4",
            Secrets::HashToken(token), call.now + providerTokenLifetime, identity.provider, identity.name);
    sql.Commit();
    return Answer::Success({{"providerToken", token}});
}

// A token that has let a player in, or linked one, cannot do so again.
void UseUp(Transaction& sql, const Identity& identity) {
    // A NULL hash equals nothing in SQL, so IdentityOfToken cannot find the row until a new token
    // is issued. If the caller's transaction is undone, the token is usable again.
    sql.Run("UPDATE identities SET token_hash = NULL, token_expires_at = NULL WHERE provider = :1 AND name = :2",
            identity.provider, identity.name);
}

// Looks the token up without using it up; callers that act on it call UseUp. The provider must
// match as well, so a token from "social" is refused when sent as "games". An empty account in the
// result means that nobody is linked yet.
Identity IdentityOfToken(const Call& call, Transaction& sql) {
    const std::string provider = Provider(call);
    const auto found = sql.Find<2>(
        "SELECT name, account FROM identities WHERE provider = :1 AND token_hash = :2 AND token_expires_at > :3",
        provider, Secrets::HashToken(call.arguments.Name("providerToken")), call.now);
    if (!found) throw Refusal(Status::Unauthorized, "BadProviderToken", "Sign in with the provider again");
    return {provider, (*found)[0], (*found)[1]};
}

Answer SignUp(const Call& call) {
    const Identity guest{"guest", call.arguments.Name("id")};
    // Hashed before the transaction opens, so that the slow work does not hold up other writers.
    const std::string hash = Secrets::HashPassword(call.arguments.Text("password", minGuestPassword, maxPassword),
                                                   Secrets::Strength::Generated);
    Transaction sql(call.service.database, Transaction::Write);
    AddIdentity(sql, guest, hash);
    return StartLogin(call, sql, CreateAccount(call, sql, guest));
}

// Verify has closed its own transactions by the time this one opens, and has filled in the
// account.
Answer GuestLogIn(const Call& call) {
    const Identity guest =
        Verify(call, {"guest", call.arguments.Name("id")}, call.arguments.Text("password", 0, maxPassword));
    Transaction sql(call.service.database, Transaction::Write);
    return StartLogin(call, sql, guest.account);
}

// Creates no account. The identity stays free until FederatedLogIn makes a player for it or
// ConvertToFederated links it to an existing one.
Answer RegisterWithProvider(const Call& call) {
    const Identity identity{Provider(call), call.arguments.Text("name", minProviderName, maxProviderName)};
    const std::string hash =
        Secrets::HashPassword(call.arguments.Text("passphrase", minPassphrase, maxPassword), Secrets::Strength::Chosen);
    Transaction sql(call.service.database, Transaction::Write);
    AddIdentity(sql, identity, hash);
    return IssueProviderToken(call, sql, identity);
}

// Gives a provider token, not a login: the state of the account is checked only when
// FederatedLogIn trades the token in.
Answer SignInWithProvider(const Call& call) {
    const Identity identity = Verify(call, {Provider(call), call.arguments.Text("name", 1, maxProviderName)},
                                     call.arguments.Text("passphrase", 1, maxPassword));
    Transaction sql(call.service.database, Transaction::Write);
    return IssueProviderToken(call, sql, identity);
}

Answer FederatedLogIn(const Call& call) {
    Transaction sql(call.service.database, Transaction::Write);
    const Identity identity = IdentityOfToken(call, sql);
    // Must come before StartLogin, which commits. If the account turns out to be blocked, nothing
    // is committed and the token stays valid.
    UseUp(sql, identity);
    // An empty account means the first login with this identity, which creates the player.
    return StartLogin(call, sql, identity.account.empty() ? CreateAccount(call, sql, identity) : identity.account);
}

Answer Refresh(const Call& call) {
    Transaction sql(call.service.database, Transaction::Write);
    // The call's token is the refresh token here. Deleting the row uses it up, and the access
    // token beside it; StartLogin writes the new pair in the same transaction, so a refused
    // account keeps its old row.
    const auto account =
        sql.Value("DELETE FROM logins WHERE refresh_hash = :1 AND refresh_expires_at > :2 RETURNING account",
                  Secrets::HashToken(call.token), call.now);
    if (!account) throw Refusal(Status::Unauthorized, expiredLogin, "The refresh token is not valid");
    return StartLogin(call, sql, *account);
}

// A game that has just started gets a whole lifetime, not the last minute of an old one.
Answer TokenLogIn(const Call& call, const Player& player) {
    // Only the expiry times move. The tokens stay the same, so the answer carries none.
    player.sql.Run("UPDATE logins SET access_expires_at = :1, refresh_expires_at = :2 WHERE account = :3",
                   call.now + accessLifetime, call.now + refreshLifetime, player.account);
    return Answer::Success(Json::object());
}

// Success means that the identity belongs to another player, Empty that it can be linked. The
// token is not used up, so the same one can go on to ConvertToFederated.
Answer CheckFederation(const Call& call, const Player& player) {
    const Identity identity = IdentityOfToken(call, player.sql);
    // The player's own identity counts as free: linking again, after a lost answer, must not look like another account.
    const bool isAnothers = !identity.account.empty() && identity.account != player.account;
    return isAnothers ? Answer::Success(Json::object()) : Answer::Empty();
}

Answer ConvertToFederated(const Call& call, const Player& player) {
    const Identity identity = IdentityOfToken(call, player.sql);
    UseUp(player.sql, identity);
    // Link accepts only an identity without an account, so it would refuse the player's own. When
    // it does refuse, the UseUp above is undone too.
    if (identity.account != player.account) Link(player.sql, identity, player.account);
    return Answer::Empty();
}

}  // namespace

// The result refers to the transaction, so it must not outlive it. The state is read afresh, which
// lets a block stop logins made before it.
Player Authenticate(const Call& call, Transaction& sql) {
    const auto found = sql.Find<3>(
        "SELECT id, nickname, state FROM logins JOIN accounts ON accounts.id = logins.account "
        "WHERE access_hash = :1 AND access_expires_at > :2",
        Secrets::HashToken(call.token), call.now);
    if (!found) throw Refusal(Status::Unauthorized, expiredLogin, "The login has expired");
    const auto& [account, nickname, state] = *found;
    CheckIsOpen(state);
    return {sql, account, nickname};
}

// The signature of each function decides whether it needs a login. A player's operation that
// writes must name Transaction::Write, as the default is Read.
std::vector<Operation> LoginOperations() {
    return {
        {"login.signUp", SignUp},
        {"login.guest", GuestLogIn},
        {"login.federated", FederatedLogIn},
        {"login.refresh", Refresh},
        {"login.token", TokenLogIn, Transaction::Write},
        {"provider.register", RegisterWithProvider},
        {"provider.signIn", SignInWithProvider},
        {"federation.check", CheckFederation},
        {"federation.convert", ConvertToFederated, Transaction::Write},
    };
}

}  // namespace backend
