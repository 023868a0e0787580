/*
 * Holds at most one open question to the player and the tokens received so far.
 */
#include "device/SignIn.h"

#include <utility>

namespace device {

void SignIn::Authenticate(const std::string& provider, Callback done) {
    if (IsSignedIn(provider)) return done(true);
    // Cancels a question still open, so its callback hears false before the new one takes its
    // place.
    Finish(std::nullopt);
    asking = provider;
    callback = std::move(done);
}

void SignIn::Finish(const std::optional<std::string>& token) {
    const std::string provider = std::exchange(asking, "");
    if (provider.empty()) return;
    if (token) tokens[provider] = *token;
    // Both fields are emptied before the call, so the callback may start another Authenticate.
    std::exchange(callback, nullptr)(token.has_value());
}

}  // namespace device
