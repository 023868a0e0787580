/*
 * Sends two kinds of haptic feedback to the device. Timed vibrations obey the player's setting and
 * a rest of 0.1 s between them, while notices and impacts go straight through without either
 * check.
 */
#include "game/core/services/VibrateManager.h"

#include "game/core/Platform.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(VibrateManager);

namespace {

constexpr int MillisecondsPerType = 15;
constexpr float RestSeconds = 0.1f;

}  // namespace

void VibrateManager::Describe(Schema<VibrateManager>& schema) {
    schema.Operation("OnNotificationClick", &VibrateManager::OnNotificationClick)
        .Operation("OnImpactClick", &VibrateManager::OnImpactClick);
}

void VibrateManager::VibrateWithType(int type) {
    if (isVibrate || !SDB::dbHelper->GetVibrate()) return;
    // Requests during the rest are dropped, not queued, until EnableVibrate clears the flag.
    isVibrate = true;
    CallLater("EnableVibrate", RestSeconds, [this] { EnableVibrate(); });
    // Type 2, for example, vibrates for 30 ms.
    Platform::Get().haptics.Vibrate(type * MillisecondsPerType);
}

void VibrateManager::OnNotificationClick(int kind) {
    Platform::Get().haptics.Play(static_cast<device::Haptics::Notice>(kind));
    Log::Debug("notification {}", kind);
}

void VibrateManager::OnImpactClick(int strength) {
    Platform::Get().haptics.Play(static_cast<device::Haptics::Impact>(strength));
    Log::Debug("impact {}", strength);
}
