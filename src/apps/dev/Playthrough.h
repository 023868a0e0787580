#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/TemporaryFolder.h"
#include "engine/scene/Node.h"
#include "game/Game.h"

class Display;

// The real game on the virtual clock, for a script, a check or a benchmark to drive. It can be restarted on the same
// profile, and draws only when asked to.
class Playthrough {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    // A Wednesday, so that no day or week turns over unless a script moves the clock.
    static inline const DateTime StartTime{2026, 1, 7, 12};

    struct Options {
        std::uint64_t seed = 1;
        std::filesystem::path profile;   // empty for a new one that is removed afterwards
        std::filesystem::path pictures;  // empty to take no screenshots
        std::string server;
        std::string language;  // such as "Korean"; empty to leave it to the profile
        int width = 1280;
        int height = 720;
        // The desktop's own keyring, notifications and gamepads in place of a record of what was asked of them.
        bool usesDesktop = false;
    };

    explicit Playthrough(Options options);
    Playthrough() : Playthrough(Options{}) {}
    ~Playthrough();

    // Ends the running game, if there is one, and makes a new one that has loaded no scene yet.
    Game& Launch();
    void Close();
    bool IsLaunched() const { return game != nullptr; }
    const std::filesystem::path& Profile() const { return options.profile; }

    // Running throws as soon as the game logs an error. Seconds are real seconds.
    void RunFrame();
    void RunSeconds(float seconds);
    // Whether the condition came true within the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds);
    // The same, but throws "timed out waiting for ...".
    void WaitFor(const std::string& what, const std::function<bool()>& condition, float limitSeconds = 30);
    // Runs before every frame until the game is closed; an empty function removes the one of that name.
    void SetFrameHook(const std::string& name, std::function<void()> hook);
    static void ThrowOnLoggedErrors();

    // The node at a path such as "Shop/Coins/0/Buy". Where several fit, one that is active comes first.
    static Ref<Node> Find(const std::string& path);
    // The same, but throws when there is none.
    static Node& Require(const std::string& path);

    bool TakesPictures() const { return !options.pictures.empty(); }
    // Where the picture of this name goes.
    std::filesystem::path PicturePath(const std::string& name) const;
    void Screenshot(const std::string& name);
    // Makes the offscreen display on first use, and attaches the running game's renderer to it.
    Display& UseDisplay();

private:
    Options options;
    std::optional<TemporaryFolder> ownProfile;
    int launchCount = 0;
    std::shared_ptr<Display> display;
    std::unique_ptr<Game> game;
    std::map<std::string, std::function<void()>> frameHooks;
};
