#include "backend/client/Client.h"

#include <sstream>

namespace backend {

Answer Client::Send(Request request) try {
    request.token = TokenFor(request);
    Answer answer = transport.Send(request);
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

}  // namespace backend
