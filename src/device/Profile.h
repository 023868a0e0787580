#pragma once

#include <filesystem>

namespace device {

// The folders that hold one player's files. While it lives, no other copy of the game can use them.
class Profile {
public:
    // With an empty path, the user's XDG folders; otherwise everything goes into that one folder. Throws one line when
    // the folders cannot be made or are in use.
    explicit Profile(const std::filesystem::path& folder);
    Profile(const Profile&) = delete;
    ~Profile();

    // Where the preferences and credentials for a server go: accounts on different servers must not mix. The empty
    // address is the service inside the game.
    std::filesystem::path FolderForServer(const std::string& address) const;

    const std::filesystem::path data;
    const std::filesystem::path config;
    const std::filesystem::path cache;

private:
    int lockHandle = -1;
};

}  // namespace device
