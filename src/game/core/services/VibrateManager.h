#pragma once

#include "engine/scene/Component.h"

// Vibrates the device for hits and presses, if the setting allows and never twice in quick succession.
class VibrateManager : public Component {
public:
    static void Describe(Schema<VibrateManager>& schema);
    static Ref<VibrateManager> Instance() { return InstanceOf<VibrateManager>(); }

    // The type is the length in units of 15 ms: see Vibration:: in Ids.h.
    void VibrateWithType(int type);
    void EnableVibrate() { isVibrate = false; }

    // Feedback for buttons: success, warning or error, and light, medium or heavy.
    void OnNotificationClick(int kind);
    void OnImpactClick(int strength);

private:
    bool isVibrate = false;
};
