/*
 * Carries one advert from Show through Close to Deliver, which reports the result.
 */
#include "device/Adverts.h"

#include <utility>

namespace device {

void Adverts::Show(const std::string& placementId) {
    if (placement) return;
    // The failure is only stored, so the listener hears it through Deliver like other results.
    if (!IsReady()) result = Result::Failed;
    placement = placementId;
    isFrameOfCall = true;
}

void Adverts::Close(Result value) {
    if (IsShowing()) result = value;
}

void Adverts::Deliver() {
    if (std::exchange(isFrameOfCall, false) || !result) return;
    // Both are emptied before the call, so the listener can show another advert.
    const std::string placementId = *std::exchange(placement, std::nullopt);
    const Result outcome = *std::exchange(result, std::nullopt);
    if (const Listener hearer = listener) hearer(placementId, outcome);  // a copy, since it may replace itself
}

}  // namespace device
