#pragma once

#include <variant>

#include "backend/service/Arguments.h"
#include "backend/service/Refusal.h"
#include "backend/service/Service.h"
#include "backend/storage/Transaction.h"
#include "base/DateTime.h"

namespace backend {

constexpr UnixTime secondsPerDay = DateTime::SecondsPerDay;

// One request while it is being answered.
struct Call {
    Service& service;
    Arguments arguments;
    const std::string& token;
    UnixTime now;
};

// The player whose token came with a request, inside the transaction that answers it.
struct Player {
    Transaction& sql;
    std::string account;
    std::string nickname;  // empty until one is chosen

    std::string ShownName() const { return nickname.empty() ? "GUEST" : nickname; }
};

// One thing that can be asked of the service. An open operation needs no login and starts its own transactions. A
// player's runs in one that is committed when it returns; one player's writing operations run one after another.
struct Operation {
    using Open = Answer (*)(const Call&);
    using ForPlayer = Answer (*)(const Call&, const Player&);

    std::string_view name;
    std::variant<Open, ForPlayer> answer;
    Transaction::Mode mode = Transaction::Read;
};

std::vector<Operation> LoginOperations();
std::vector<Operation> AccountOperations();
std::vector<Operation> RowOperations();
std::vector<Operation> ChartOperations();
std::vector<Operation> RankingOperations();
std::vector<Operation> MailOperations();
std::vector<Operation> ChatOperations();

// What the topics need of each other.
Player Authenticate(const Call& call, Transaction& sql);
void MergeIntoRow(const Call& call, const Player& player, const Arguments& address, const Json& columns);
// For the row writes, which may carry the claims whose goods they save.
void SettleClaims(const Call& call, const Player& player);
void SettleFinishedWeeks(const Call& call, Transaction& sql);

// "2020-03-16T04:00:00.000Z"
std::string TimeText(UnixTime time);

}  // namespace backend
