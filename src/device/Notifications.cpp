/*
 * Holds notifications until their time has come and then hands them to the desktop. Schedule files
 * them under rising ids, and ShowDue shows and removes those that are due.
 */
#include "device/Notifications.h"

#include <stdexcept>

#include "base/Clock.h"

namespace device {

int Notifications::Schedule(const std::string& channelId, std::string title, std::string text, int secondsAhead) {
    if (!channels.contains(channelId)) throw std::invalid_argument("there is no notification channel " + channelId);
    // Ids start at 1 and are not reused. With zero or negative seconds, the entry is due at the
    // next ShowDue.
    pending[++lastId] = {std::move(title), std::move(text), Clock::UtcNow().AddSeconds(secondsAhead)};
    return lastId;
}

void Notifications::ShowDue() {
    // Goes by id, so entries that are due together appear in the order of scheduling, not of their
    // times. Showing one must not change `pending`, which is being erased from.
    std::erase_if(pending, [this](const auto& entry) {
        const Pending& notification = entry.second;
        if (notification.time > Clock::UtcNow()) return false;
        desktop.ShowNotification(notification.title, notification.text);
        return true;
    });
}

}  // namespace device
