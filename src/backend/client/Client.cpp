#include "backend/client/Client.h"

#include <algorithm>
#include <sstream>

#include "base/Clock.h"

namespace backend {
namespace {

constexpr std::int64_t microsecondsPerMillisecond = 1000;

// The writes that the service orders by their numbers. A score update also sets a column, but goes unnumbered.
bool IsRowWrite(const std::string& operation) {
    return operation == "row.insert" || operation == "row.update" || operation == "transaction.write";
}

}  // namespace

Answer Client::Send(Request request) try {
    request.token = TokenFor(request);
    if (IsRowWrite(request.operation) && request.arguments.is_object())
        request.arguments[writeSequenceMember] = NextWriteSequence();
    Answer answer = transport.Send(request);
    NoteStoredWriteSequence(answer);
    if (request.operation == "account.logOut" || request.operation == "account.signOut") {
        StoreLogin("", "");  // also when the service did not hear of it: this device is done with the account
    } else if (answer.IsSuccess() && answer.value.contains("accessToken")) {
        StoreLogin(answer.value.at("accessToken"), answer.value.at("refreshToken"));
        answer.value = Json::object();  // callers log answers
    }
    return answer;
} catch (const std::exception& error) {
    return Answer::Failure(Status::Unreachable, "ClientError", error.what());
}

void Client::Send(Request request, Callback done) {
    host.dispatch([this, request = std::move(request)] { return Send(request); }, std::move(done));
}

std::string Client::TokenFor(const Request& request) {
    const std::lock_guard lock(mutex);
    if (!isLoginLoaded) std::istringstream(host.loadLogin()) >> accessToken >> refreshToken;
    isLoginLoaded = true;
    return request.operation == "login.refresh" ? refreshToken : accessToken;
}

void Client::StoreLogin(std::string access, std::string refresh) {
    const std::lock_guard lock(mutex);
    accessToken = std::move(access);
    refreshToken = std::move(refresh);
    host.saveLogin(accessToken.empty() ? "" : accessToken + " " + refreshToken);
}

// The clock's microseconds, so that a restarted game, which remembers nothing of its numbers, starts above them.
std::int64_t Client::NextWriteSequence() {
    const std::lock_guard lock(mutex);
    const std::int64_t now = Clock::UtcNow().UnixMilliseconds() * microsecondsPerMillisecond;
    lastWriteSequence = std::max(lastWriteSequence + 1, now);
    return lastWriteSequence;
}

// A read tells the highest number stored in its rows, which the next write must go above.
void Client::NoteStoredWriteSequence(const Answer& answer) {
    const auto found = answer.value.find(writeSequenceMember);
    if (!answer.IsSuccess() || found == answer.value.end() || !found->is_number_integer()) return;
    const std::lock_guard lock(mutex);
    lastWriteSequence = std::max(lastWriteSequence, found->get<std::int64_t>());
}

}  // namespace backend
