#pragma once

#include <map>
#include <string>

#include "engine/assets/Data.h"

// The named entries of a set of JSON files, with their bases, loops and expressions worked out; docs/content.md
// describes those. A faulty entry is logged as an error and left out.
class Catalog {
public:
    // Each file is an object from name to entry.
    Catalog(std::string title, const List<Data>& files);

    const Data* Find(std::string_view name) const;
    // An entry that must exist; the error points at the place that asks for it.
    const Data& Get(std::string_view name, Where askedAt = {}) const;
    // In the order of the files, without the bases whose names start with an underscore.
    const List<Data::Member>& Entries() const { return entries; }

private:
    std::string title;
    List<Data::Member> entries;
    std::map<std::string, int, std::less<>> positions;
};
