#pragma once

#include <filesystem>
#include <string>

#include "engine/Engine.h"

// One life of the game, from launch to exit: the engine and the game's services, with no window of its own. Tests and
// scripts restart the game by making another on the same profile.
class Game {
public:
    struct Options {
        // The folder of all of the player's files; empty for the desktop's usual places.
        std::filesystem::path profile;
        // Overrides the server address of the settings.
        std::string server;
        // A virtual game leaves the desktop alone: no keyring, notification, browser or sound.
        Engine::Options engine;
        // Lets a virtual game use the desktop's keyring, notifications and gamepads all the same, as the desktop's
        // own tests do.
        bool usesDesktop = false;
    };

    explicit Game(const Options& options);

    // Loads the intro at the end of the next frame.
    void Start();

private:
    Engine engine;
};
