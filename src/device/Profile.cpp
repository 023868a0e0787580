/*
 * Finds or makes the player's folders and locks the data folder against a second copy. The
 * constructor resolves all three folders before it takes the lock, which lasts until the
 * destructor closes the handle.
 */
#include "device/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace device {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolder(const fs::path& folder) {
    std::error_code error;
    // create_directories answers true only when it made something, so a folder that already exists
    // keeps its permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::system_error(error, "cannot make the folder " + folder.string());
    // Absolute and free of symbolic links, so later changes of the working directory do not
    // matter.
    return fs::canonical(folder);
}

fs::path Choose(const fs::path& given, const char* variable, const char* underHome) {
    if (!given.empty()) return MakeFolder(given);
    // A relative value is ignored, as the XDG rules ask. With XDG_DATA_HOME=/srv the data goes to
    // /srv/zorvek; without it, to .local/share/zorvek under HOME.
    if (const char* base = std::getenv(variable); base && *base == '/') return MakeFolder(fs::path(base) / "zorvek");
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set: name a folder for your files with --profile");
    return MakeFolder(fs::path(home) / underHome / "zorvek");
}

}  // namespace

Profile::Profile(const fs::path& folder)
    : data(Choose(folder, "XDG_DATA_HOME", ".local/share")),
      config(Choose(folder, "XDG_CONFIG_HOME", ".config")),
      cache(Choose(folder, "XDG_CACHE_HOME", ".cache")) {
    lockHandle = open((data / "lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (lockHandle < 0) throw std::system_error(errno, std::generic_category(), "cannot use " + data.string());
    // Does not wait for the other copy. The system drops the lock when the process ends, even in a
    // crash, so a "lock" file left behind blocks nobody.
    if (flock(lockHandle, LOCK_EX | LOCK_NB) == 0) return;
    // The destructor does not run for a constructor that throws, so the handle is closed here.
    close(lockHandle);
    throw std::runtime_error("another copy of Zorvek is already running on the profile " + data.string());
}

Profile::~Profile() {
    close(lockHandle);
}

fs::path Profile::FolderForServer(const std::string& address) const {
    if (address.empty()) return data;
    // Trailing slashes go first, so that an address with and without them shares a folder:
    // "a.b:80//" becomes "a.b:80" and then "a.b_80".
    std::string name = address.substr(0, address.find_last_not_of('/') + 1);
    std::ranges::replace_if(name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    return MakeFolder(data / "servers" / name);
}

}  // namespace device
