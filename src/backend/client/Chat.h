#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "backend/client/Client.h"

namespace backend {

// The player's place in one public chat channel. It asks the service for new lines at intervals, and hands everything
// that happened to its handlers inside Poll, never at any other moment. Main thread only.
class Chat {
public:
    struct Line {
        std::string nickname;
        std::string text;
    };

    // `error` is empty when all went well.
    struct Handlers {
        std::function<void(const std::vector<std::string>& nicknames)> onMembers = [](auto&) {};
        std::function<void(const std::string& error)> onJoined = [](auto&) {};
        std::function<void(const std::string& error)> onLeft = [](auto&) {};
        std::function<void(const Line& line)> onLine = [](auto&) {};
        std::function<void(const std::string& error)> onError = [](auto&) {};
    };

    explicit Chat(Client& client) : client(client) {}

    void SetHandlers(Handlers value) { handlers = std::move(value); }
    // What the sender alone is told, in place of a line that they have repeated too often.
    void SetRepeatNotice(std::string text) { repeatNotice = std::move(text); }

    void Join(const std::string& channelId);
    void Leave();
    // The line comes back through onLine like everybody else's.
    void Say(const std::string& text);

    // Call once a frame.
    void Poll(double elapsedSeconds);

private:
    void OnJoined(const std::string& channelId, const Answer& answer);
    void Fetch();
    void OnFetched(const Answer& answer);

    Client& client;
    Handlers handlers;
    std::string repeatNotice;
    std::deque<std::function<void()>> events;
    std::string channel;  // empty while not joined
    std::int64_t lastLine = 0;
    double untilFetch = 0;
    bool isFetching = false;
    int visit = 0;  // tells the answers of this stay in a channel from those of an earlier one
};

}  // namespace backend
