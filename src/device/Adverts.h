#pragma once

#include <functional>
#include <optional>
#include <string>

namespace device {

// Rewarded adverts. No advert network is involved: the game shows a short advert for itself, on a screen that reports
// how it ended through Close.
class Adverts {
public:
    enum class Result { Failed, Skipped, Finished };
    using Listener = std::function<void(const std::string& placement, Result result)>;

    void Initialise(const std::string& gameId) { isInitialised = !gameId.empty(); }
    // An empty listener takes the last one away.
    void SetListener(Listener value) { listener = std::move(value); }

    bool IsReady() const { return isInitialised && isAvailable && !placement; }
    // The listener hears the result exactly once, in a later frame. Does nothing while another advert is up.
    void Show(const std::string& placementId);

    // For the advert's screen.
    bool IsShowing() const { return placement && !result; }
    void Close(Result value);

    // Call once a frame.
    void Deliver();

    bool isAvailable = true;  // scripts switch it off

private:
    Listener listener;
    bool isInitialised = false;
    std::optional<std::string> placement;
    std::optional<Result> result;
    bool isFrameOfCall = false;
};

}  // namespace device
