#pragma once

#include <map>

#include "base/DateTime.h"
#include "device/Desktop.h"

namespace device {

// Desktop notifications for later. They fire for as long as the game runs, also behind other windows.
class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    explicit Notifications(Desktop& desktop) : desktop(desktop) {}

    void RegisterChannel(const Channel& channel) { channels[channel.id] = channel; }

    // Answers an id above 0 for Cancel. The channel must have been registered.
    int Schedule(const std::string& channelId, std::string title, std::string text, int secondsAhead);
    // An id that is not pending is ignored.
    void Cancel(int id) { pending.erase(id); }

    // Call once a frame.
    void ShowDue();

private:
    struct Pending {
        std::string title;
        std::string text;
        DateTime time;
    };

    Desktop& desktop;
    std::map<std::string, Channel> channels;
    std::map<int, Pending> pending;
    int lastId = 0;
};

}  // namespace device
