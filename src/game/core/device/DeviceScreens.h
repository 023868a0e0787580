#pragma once

#include "engine/scene/Component.h"

// Holds the screens that stand in for a phone's own (the advert, the store and the sign-in), above every scene, and
// shows each for as long as the device is waiting for the player's word on it.
class DeviceScreens : public Component {
public:
    static void Describe(Schema<DeviceScreens>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Node> advertScreen, storeScreen, signInScreen;
};
