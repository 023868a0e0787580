#pragma once

#include "device/Desktop.h"

namespace device {

// A phone's vibration and taps, played as gamepad rumble.
class Haptics {
public:
    enum class Notice { Success, Warning, Error };
    enum class Impact { Light, Medium, Heavy };

    explicit Haptics(Desktop& desktop) : desktop(desktop) {}

    void Vibrate(int milliseconds) { desktop.Rumble(milliseconds, 0.6f); }
    // The worse the news, the longer; the heavier the blow, the stronger.
    void Play(Notice notice) { desktop.Rumble(80 * Level(notice), 0.5f); }
    void Play(Impact impact) { desktop.Rumble(40, Level(impact) / 3.0f); }

private:
    static int Level(auto kind) { return static_cast<int>(kind) + 1; }

    Desktop& desktop;
};

}  // namespace device
