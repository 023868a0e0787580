#pragma once

#include <filesystem>

namespace backend {

// What a SQLite write-ahead journal holds, read as SQLite recovers it after a crash: frame after frame, up to the
// first one that is torn or damaged.
struct JournalContents {
    int commits = 0;               // that recovery applies
    int lostCommits = 0;           // written after the first damaged frame, and so dropped by recovery
    bool isHeaderDamaged = false;  // then recovery drops all of it
};

// A missing or empty file holds nothing.
JournalContents ReadJournal(const std::filesystem::path& file);

}  // namespace backend
