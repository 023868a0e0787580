#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace device {

// The two sign-in providers, "social" and "games". Their screen takes a name and a passphrase, has the service verify
// them, and reports the token that it issued through Finish. A token is kept until the game ends, or Forget.
class SignIn {
public:
    using Callback = std::function<void(bool isSignedIn)>;

    static constexpr const char* social = "social";
    static constexpr const char* games = "games";

    // `done` runs once: at once when already signed in, otherwise when the player has finished or cancelled.
    void Authenticate(const std::string& provider, Callback done);
    bool IsSignedIn(const std::string& provider) const { return tokens.contains(provider); }
    // The empty text when not signed in.
    std::string Token(const std::string& provider) const { return IsSignedIn(provider) ? tokens.at(provider) : ""; }
    void Forget() { tokens.clear(); }

    // For the screen: the provider that waits for the player, or the empty text.
    const std::string& Asking() const { return asking; }
    // Without a token, the player cancelled.
    void Finish(const std::optional<std::string>& token);

private:
    std::map<std::string, std::string> tokens;
    std::string asking;
    Callback callback;
};

}  // namespace device
