#pragma once

#include <vector>

#include "backend/Protocol.h"

// Everything that a player can ask of the service, each with the value that a successful answer holds. Columns are
// objects of tagged values (see TaggedText); `provider` is "social" or "games".
namespace backend::Requests {

struct RowAddress {
    std::string table;
    std::string rowKey;
};

struct RowUpdate {
    RowAddress row;
    Json columns;
};

// Without a login.
Request Ping();
Request LatestVersion();  // {"version": "1.0.0"}
Request ServerTime();     // {"utcTime": "2020-03-16T04:00:00.000Z"}
Request SignUp(const std::string& id, const std::string& password, const std::string& note);
Request LogIn(const std::string& id, const std::string& password);
// Verifies a name and passphrase, or registers them when `isNew`: {"providerToken": ...}.
Request ProviderSignIn(const std::string& provider, const std::string& name, const std::string& passphrase, bool isNew);
Request FederatedLogIn(const std::string& provider, const std::string& providerToken, const std::string& note);
Request RefreshLogin();

// The account.
Request TokenLogIn();
// 200 when a player already belongs to that identity, else 204.
Request CheckFederation(const std::string& provider, const std::string& providerToken);
Request ConvertToFederated(const std::string& provider, const std::string& providerToken);  // 204
Request LogOut();
Request SignOut(const std::string& reason);    // closes the account for good
Request UserInfo();                            // {"row": {"inDate", "nickname" when it has one}}
Request SetNickname(const std::string& name);  // 409 when it is taken
Request SetPushToken(const std::string& pushToken);
Request DeletePushToken();
Request InsertLog(const std::string& type, Json columns);

// Rows. Updates merge: columns that they do not name stay as they are.
Request ReadRows(const std::string& table);                 // {"rows": [none or one]}
Request InsertRow(const std::string& table, Json columns);  // {"inDate": the row key}
// A write may carry the claims (see ClaimPost) whose goods it saves: it goes through with all of them, or not at all.
Request UpdateRow(const RowUpdate& update, const Json& claims = Json::array());
Request DeleteRow(const RowAddress& row);
// Each table once.
Request TransactionRead(const std::vector<RowAddress>& rows);  // {"rows": [in the order asked]}
Request TransactionWrite(const std::vector<RowUpdate>& updates, const Json& claims = Json::array());

// Charts and draws.
Request Chart(const std::string& id);            // {"rows": [...]}
Request Draw(const std::string& id, int count);  // {"element": {...}} for one, else {"elements": [...]}

// Rankings.
Request UpdateScore(const RowAddress& row, const std::string& column, int score);
Request TopRanks(const std::string& id, int count);  // {"rows": [{"nickname" when any, "score", "rank"}]}
Request OwnRank(const std::string& id);              // the same with one entry; 404 without a score this week

// Mail and coupons. A claim answers the goods and a "claim" to send with the write that saves them: until that write
// goes through, nothing is claimed, so a save that fails loses neither the goods nor the post or coupon.
enum class Mailbox { Operators, RankingRewards };
Request ListPosts(Mailbox mailbox);  // {"posts": [{"inDate", "title", "content", "expirationDate", "item", ...}]}
Request ClaimPost(Mailbox mailbox, const std::string& key);  // {"item", "itemCount", "claim"}; 409 once claimed
Request RedeemCoupon(const std::string& code);               // {"itemsCount": 100, "claim"}

// Chat; Chat.h does the rest.
Request ChatStatus();
Request ChatChannels();  // {"channels": [{"serverHostName", "serverPort", "uuid"}]}

}  // namespace backend::Requests
