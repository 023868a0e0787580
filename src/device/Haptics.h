#pragma once

#include "device/Desktop.h"

namespace device {

// A phone's vibration and taps, played as gamepad rumble.
class Haptics {
public:
    enum class Notice { Success, Warning, Error };
    enum class Impact { Light, Medium, Heavy };

    explicit Haptics(Desktop& desktop) : desktop(desktop) {}

    void Vibrate(int milliseconds) { desktop.Rumble(milliseconds, vibrationStrength); }
    // The worse the news, the longer; the heavier the blow, the stronger.
    void Play(Notice notice) { desktop.Rumble(noticeMilliseconds * Level(notice), noticeStrength); }
    void Play(Impact impact) { desktop.Rumble(impactMilliseconds, Level(impact) / float(Level(Impact::Heavy))); }

private:
    static constexpr float vibrationStrength = 0.6f;
    static constexpr int noticeMilliseconds = 80;  // for each step from good news to bad
    static constexpr float noticeStrength = 0.5f;
    static constexpr int impactMilliseconds = 40;

    static int Level(auto kind) { return static_cast<int>(kind) + 1; }

    Desktop& desktop;
};

}  // namespace device
