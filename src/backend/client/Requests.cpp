/*
 * Builds the requests of the game's client: each function pairs an operation's name with a JSON
 * object of arguments, under the keys that the service's handlers read back. Nothing is sent or
 * checked here, so a value that does not fit is noticed only when the service refuses it. The
 * functions share no state and can be called in any order; the small helpers above them keep the
 * shape of rows, row lists and claims the same wherever they occur.
 */
#include "backend/client/Requests.h"

namespace backend::Requests {
namespace {

Json ToJson(const RowAddress& row) {
    return {{"table", row.table}, {"rowKey", row.rowKey}};
}

// Adds the columns beside the address instead of nesting it, so an update reads {"table",
// "rowKey", "columns"} on one level.
Json ToJson(const RowUpdate& update) {
    Json json = ToJson(update.row);
    json["columns"] = update.columns;
    return json;
}

// The entry's type picks the ToJson overload, so reads and writes share this shape. The order of
// the entries is kept, and an empty vector still sends "rows": [].
template <class Entry>
Json RowList(const std::vector<Entry>& entries) {
    Json rows = Json::array();
    for (const Entry& entry : entries) rows.push_back(ToJson(entry));
    return {{"rows", std::move(rows)}};
}

// Leaves the key out when there are no claims: an UpdateRow with the default argument sends just
// the table, row key and columns.
Request WithClaims(Request request, const Json& claims) {
    if (!claims.empty()) request.arguments["claims"] = claims;
    return request;
}

// Whatever is not Operators is sent as "rankings", so a further enumerator needs a case of its own
// here.
const char* Name(Mailbox mailbox) {
    return mailbox == Mailbox::Operators ? "operators" : "rankings";
}

}  // namespace

Request Ping() {
    return {"service.ping"};
}
Request LatestVersion() {
    return {"service.version"};
}
Request ServerTime() {
    return {"service.time"};
}

Request SignUp(const std::string& id, const std::string& password, const std::string& note) {
    return {"login.signUp", {{"id", id}, {"password", password}, {"note", note}}};
}

Request LogIn(const std::string& id, const std::string& password) {
    return {"login.guest", {{"id", id}, {"password", password}}};
}

// Both operations take the same three arguments; `isNew` changes only which one is named.
Request ProviderSignIn(const std::string& provider, const std::string& name, const std::string& passphrase,
                       bool isNew) {
    return {isNew ? "provider.register" : "provider.signIn",
            {{"provider", provider}, {"name", name}, {"passphrase", passphrase}}};
}

Request FederatedLogIn(const std::string& provider, const std::string& providerToken, const std::string& note) {
    return {"login.federated", {{"provider", provider}, {"providerToken", providerToken}, {"note", note}}};
}

Request RefreshLogin() {
    return {"login.refresh"};
}
Request TokenLogIn() {
    return {"login.token"};
}

Request CheckFederation(const std::string& provider, const std::string& providerToken) {
    return {"federation.check", {{"provider", provider}, {"providerToken", providerToken}}};
}

Request ConvertToFederated(const std::string& provider, const std::string& providerToken) {
    return {"federation.convert", {{"provider", provider}, {"providerToken", providerToken}}};
}

Request LogOut() {
    return {"account.logOut"};
}
// The service accepts up to 100 characters, or none, and keeps them as the closed account's note.
Request SignOut(const std::string& reason) {
    return {"account.signOut", {{"reason", reason}}};
}
Request UserInfo() {
    return {"account.info"};
}
// Besides names in use, the service answers 409 for its reserved ones and for those shaped like an
// account code. It takes 1 to 20 characters without blanks at the ends.
Request SetNickname(const std::string& name) {
    return {"account.nickname", {{"nickname", name}}};
}
// The service reads the token as a name: 1 to 96 letters, digits or _ - . : characters.
Request SetPushToken(const std::string& pushToken) {
    return {"account.setPush", {{"pushToken", pushToken}}};
}
Request DeletePushToken() {
    return {"account.deletePush"};
}

// The columns come by value so that a caller can move a large record in. The service refuses one
// whose JSON text exceeds 8192 bytes.
Request InsertLog(const std::string& type, Json columns) {
    return {"account.log", {{"type", type}, {"columns", std::move(columns)}}};
}

Request ReadRows(const std::string& table) {
    return {"row.read", {{"table", table}}};
}

Request InsertRow(const std::string& table, Json columns) {
    return {"row.insert", {{"table", table}, {"columns", std::move(columns)}}};
}

Request UpdateRow(const RowUpdate& update, const Json& claims) {
    return WithClaims({"row.update", ToJson(update)}, claims);
}
Request DeleteRow(const RowAddress& row) {
    return {"row.delete", ToJson(row)};
}
Request TransactionRead(const std::vector<RowAddress>& rows) {
    return {"transaction.read", RowList(rows)};
}
Request TransactionWrite(const std::vector<RowUpdate>& updates, const Json& claims) {
    return WithClaims({"transaction.write", RowList(updates)}, claims);
}

Request Chart(const std::string& id) {
    return {"chart.read", {{"id", id}}};
}
// The service refuses a count outside 1 to 100.
Request Draw(const std::string& id, int count) {
    return {"chart.draw", {{"id", id}, {"count", count}}};
}

// The score travels as a plain JSON number, unlike the tagged text that columns hold.
Request UpdateScore(const RowAddress& row, const std::string& column, int score) {
    Json arguments = ToJson(row);
    arguments["column"] = column;
    arguments["score"] = score;
    return {"ranking.update", std::move(arguments)};
}

Request TopRanks(const std::string& id, int count) {
    return {"ranking.top", {{"id", id}, {"count", count}}};
}
Request OwnRank(const std::string& id) {
    return {"ranking.own", {{"id", id}}};
}

Request ListPosts(Mailbox mailbox) {
    return {"post.list", {{"mailbox", Name(mailbox)}}};
}

// `hold` goes with every claim, here and in RedeemCoupon; the "claim" in the answer belongs in the
// `claims` of UpdateRow or TransactionWrite.
Request ClaimPost(Mailbox mailbox, const std::string& key) {
    return {"post.claim", {{"mailbox", Name(mailbox)}, {"key", key}, {"hold", true}}};
}

Request RedeemCoupon(const std::string& code) {
    return {"coupon.redeem", {{"code", code}, {"hold", true}}};
}

Request ChatStatus() {
    return {"chat.status"};
}
Request ChatChannels() {
    return {"chat.channels"};
}

}  // namespace backend::Requests
