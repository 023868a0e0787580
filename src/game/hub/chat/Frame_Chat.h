#pragma once

#include "engine/scene/Component.h"

// The chat window.
class Frame_Chat : public Component {
public:
    void AddChat(const std::string& nick, const std::string& chat);
    // Shows the gateway's current channel, and makes the inputs usable.
    void SetChannelText();
};
