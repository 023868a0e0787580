#pragma once

#include <filesystem>
#include <string_view>

namespace device {

// Replaces a file so that a crash leaves either the old or the new content, readable by its owner alone. Throws one
// line that names the file.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace device
