#include "backend/storage/Journal.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace backend {
namespace {

// The layout is SQLite's documented file format: a header, then frames of a header and one page each. Its numbers
// are big-endian; the low bit of the magic number says in which byte order the checksums read the data.
constexpr std::uint32_t magicNumber = 0x377f0682;
constexpr std::uint32_t formatVersion = 3007000;
constexpr std::size_t headerSize = 32;
constexpr std::size_t frameHeaderSize = 24;
constexpr std::size_t checkedHeaderSize = 24;  // the rest is the header's checksum
constexpr std::size_t checkedFrameHeaderSize = 8;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
}

// Runs on from the header through each frame in turn.
struct Checksum {
    void Add(const unsigned char* bytes, std::size_t size) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            first += Word(bytes + i) + second;
            second += Word(bytes + i + 4) + first;
        }
    }
    bool Matches(const unsigned char* stored) const {
        return first == BigEndian(stored) && second == BigEndian(stored + 4);
    }
    std::uint32_t Word(const unsigned char* bytes) const {
        return isBigEndian ? BigEndian(bytes) : LittleEndian(bytes);
    }

    bool isBigEndian;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

}  // namespace

JournalContents ReadJournal(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    JournalContents contents;
    if (text.size() < headerSize) {
        contents.isHeaderDamaged = !text.empty();
        return contents;
    }

    const std::uint32_t magic = BigEndian(bytes);
    const std::uint32_t storedPageSize = BigEndian(bytes + 8);
    const std::size_t pageSize = storedPageSize == 1 ? 65536 : storedPageSize;
    Checksum sum{.isBigEndian = (magic & 1) != 0};
    sum.Add(bytes, checkedHeaderSize);
    if ((magic | 1) != (magicNumber | 1) || BigEndian(bytes + 4) != formatVersion || pageSize < 512 ||
        pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 || !sum.Matches(bytes + checkedHeaderSize)) {
        contents.isHeaderDamaged = true;
        return contents;
    }

    // A frame belongs to this use of the file when it carries the header's salt; older ones may follow the last.
    const unsigned char* salt = bytes + 16;
    bool isIntact = true;
    for (std::size_t at = headerSize; at + frameHeaderSize + pageSize <= text.size();
         at += frameHeaderSize + pageSize) {
        const unsigned char* frame = bytes + at;
        const bool isCommit = BigEndian(frame + 4) != 0;  // the size of the database after it
        const bool isOfThisUse = std::memcmp(frame + 8, salt, 8) == 0;
        if (isIntact) {
            Checksum next = sum;
            next.Add(frame, checkedFrameHeaderSize);
            next.Add(frame + frameHeaderSize, pageSize);
            isIntact = isOfThisUse && BigEndian(frame) != 0 && next.Matches(frame + 16);
            if (isIntact) {
                sum = next;
                contents.commits += isCommit;
                continue;
            }
        }
        contents.lostCommits += isOfThisUse && isCommit;
    }
    return contents;
}

}  // namespace backend
