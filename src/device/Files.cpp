/*
 * Writes the content to a neighbouring file, forces it to disk, and then renames it over the
 * target.
 */
#include "device/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace device {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : path(path), handle(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        // When this throws, the destructor does not run, so a handle that never opened is not
        // closed.
        Check(handle);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(handle); }

    // write may take fewer bytes than it was given, so the loop goes on with what is left.
    void Write(std::string_view content) {
        while (!content.empty()) content.remove_prefix(Check(write(handle, content.data(), content.size())));
    }
    void Sync() { Check(fsync(handle)); }

private:
    std::size_t Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
        return result;
    }

    std::filesystem::path path;
    int handle;
};

}  // namespace

void WriteAtomically(const std::filesystem::path& path, std::string_view content) {
    // In the same folder, and so on the same file system, where a rename replaces the target in
    // one step.
    const std::filesystem::path temporary = path.string() + ".new";
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(content);
    // Must come before the rename, or a crash could leave the new name on incomplete content.
    file.Sync();
    std::filesystem::rename(temporary, path);
    // Syncing the folder makes the rename itself last. A bare file name has an empty parent path,
    // hence absolute.
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace device
