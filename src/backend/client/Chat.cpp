/*
 * Sends chat requests through the client and turns their answers into closures in one queue, which
 * Poll empties in order. A successful join sets the channel and lastLine, and Fetch asks for the
 * lines after that number. Joining and leaving both raise visit, by which late answers to an
 * earlier join or fetch are told apart and ignored.
 */
#include "backend/client/Chat.h"

#include <utility>

namespace backend {
namespace {

constexpr double fetchPeriod = 1;

std::string ErrorOf(const Answer& answer) {
    return answer.IsSuccess() ? "" : answer.errorCode + ": " + answer.message;
}

}  // namespace

void Chat::Join(const std::string& channelId) {
    channel.clear();
    // If room A is asked for as visit 1 and room B as visit 2 before A has answered, A's answer
    // finds 1 != 2 and is dropped.
    client.Send({"chat.join", {{"channel", channelId}}}, [this, channelId, asked = ++visit](const Answer& answer) {
        if (asked == visit) OnJoined(channelId, answer);
    });
}

void Chat::OnJoined(const std::string& channelId, const Answer& answer) {
    events.push_back([this, error = ErrorOf(answer)] { handlers.onJoined(error); });
    if (!answer.IsSuccess()) return;
    channel = channelId;
    lastLine = answer.value.at("lastLine");
    events.push_back(
        [this, members = answer.value.at("members").get<std::vector<std::string>>()] { handlers.onMembers(members); });
}

void Chat::Leave() {
    // Raised even when no channel is joined, so that the answer to a join still under way is
    // ignored.
    ++visit;
    if (std::exchange(channel, "").empty()) return;
    client.Send({"chat.leave"}, [this](const Answer& answer) {
        events.push_back([this, error = ErrorOf(answer)] { handlers.onLeft(error); });
    });
}

void Chat::Say(const std::string& text) {
    client.Send({"chat.say", {{"text", text}}}, [this](const Answer& answer) {
        // Makes the fetch due at once, so that the player's own line does not have to wait for the
        // rest of the period.
        if (answer.IsSuccess())
            untilFetch = 0;
        else if (answer.errorCode == "RepeatedMessage")
            events.push_back([this] { handlers.onLine({"SYSTEM", repeatNotice}); });
        else
            events.push_back([this, error = ErrorOf(answer)] { handlers.onError(error); });
    });
}

void Chat::Poll(double elapsedSeconds) {
    untilFetch -= elapsedSeconds;
    // One fetch at a time: a second one would ask from the same lastLine and deliver the same
    // lines twice.
    if (!channel.empty() && !isFetching && untilFetch <= 0) Fetch();
    while (!events.empty()) {
        // Off the queue before it runs, so that an event that throws, or calls Poll itself, is not
        // run again.
        const auto event = std::move(events.front());
        events.pop_front();
        event();
    }
}

void Chat::Fetch() {
    isFetching = true;
    untilFetch = fetchPeriod;
    client.Send({"chat.fetch", {{"channel", channel}, {"after", lastLine}}},
                [this, asked = visit](const Answer& answer) {
                    // Reset for failed and outdated answers too, or Poll would never fetch again.
                    isFetching = false;
                    if (asked == visit && answer.IsSuccess()) OnFetched(answer);  // else the next fetch catches up
                });
}

void Chat::OnFetched(const Answer& answer) {
    for (const Json& entry : answer.value.at("lines")) {
        lastLine = entry.at("number");
        events.push_back([this, line = Line{entry.at("nickname"), entry.at("text")}] { handlers.onLine(line); });
    }
}

}  // namespace backend
