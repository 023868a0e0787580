/*
 * Turns a request into an answer: Handle finds the operation by name, Run carries it out, and
 * exceptions from either become error answers. An open operation runs with no player; any other
 * runs inside one database transaction, which first finds out who is calling.
 */
#include "backend/service/Service.h"

#include <algorithm>

#include "backend/service/Operation.h"
#include "base/Clock.h"

namespace backend {

// `content` and `database` read `given` before `options` takes it over, and `random` is seeded
// from `options`, so the order of the members in the class matters.
Service::Service(Options given)
    : content(Content::Load(given.contentFolder)),
      database(given.database),
      options(std::move(given)),
      random(options.drawSeed) {
    for (const auto& topic : {LoginOperations(), AccountOperations(), RowOperations(), ChartOperations(),
                              RankingOperations(), MailOperations(), ChatOperations()})
        operations.insert(operations.end(), topic.begin(), topic.end());
}

// Defined here because the header only declares Operation, and destroying the vector needs its
// full type.
Service::~Service() = default;

Answer Service::Handle(const Request& request) {
    try {
        const auto operation = std::ranges::find(operations, request.operation, &Operation::name);
        if (operation == operations.end()) throw Refusal::NotFound("operation");
        return Run(*operation, request);
    } catch (const Refusal& refusal) {
        return Answer::Failure(refusal.status, refusal.errorCode, refusal.what());
    } catch (const StorageError& error) {
        return Answer::Failure(Status::Unavailable, "StorageError", error.what());
    } catch (const std::exception& error) {
        return Answer::Failure(Status::ServerError, "ServerError", error.what());
    }
}

Answer Service::Run(const Operation& operation, const Request& request) {
    const Call call{*this, Arguments(request.arguments), request.token, Now()};
    if (const auto* open = std::get_if<Operation::Open>(&operation.answer)) return (*open)(call);

    Answer answer;
    database.Run(operation.mode == Transaction::Write, [&](Transaction& sql) {
        const Player player = Authenticate(call, sql);
        // Authenticate comes first, since the account to lock is known only from it. An operation
        // that throws does not reach Commit.
        if (operation.mode == Transaction::Write) sql.Lock(player.account);
        answer = std::get<Operation::ForPlayer>(operation.answer)(call, player);
        sql.Commit();
    });
    return answer;
}

UnixTime Service::Now() {
    return Clock::UtcNow().UnixMilliseconds() / 1000;
}

int Service::ZoneOffset() const {
    const DateTime now = Clock::UtcNow();
    return options.isWeekLocal ? static_cast<int>(Clock::ToLocal(now).SecondsSince(now)) : 0;
}

std::size_t Service::DrawWeighted(const std::vector<int>& weights) {
    // Each draw changes the generator, which all threads share. Weights 1 and 3 give position 1
    // three times in four; an empty list gives 0.
    const std::lock_guard lock(randomMutex);
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random);
}

std::string TimeText(UnixTime time) {
    return DateTime::FromUnixMilliseconds(time * 1000).ToIso();
}

}  // namespace backend
