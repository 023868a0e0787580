#pragma once

#include <cstdint>
#include <filesystem>

namespace device {

// Named events, one a line in a local file that never leaves the device. A full file replaces the one before it
// (".old"), so at most two are kept.
class Analytics {
public:
    explicit Analytics(std::filesystem::path file, std::uintmax_t maxBytes = 256 * 1024)
        : file(std::move(file)), maxBytes(maxBytes) {}

    void Record(const std::string& event);

private:
    std::filesystem::path file;
    std::uintmax_t maxBytes;
};

}  // namespace device
