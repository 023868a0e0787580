#include "device/Analytics.h"

#include <fstream>

#include "base/Clock.h"

namespace device {

// An event that cannot be written is not worth troubling the player with.
void Analytics::Record(const std::string& event) {
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size >= maxBytes)
        std::filesystem::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << Clock::UtcNow().ToIso() << '\t' << event << '\n';
}

}  // namespace device
