// Static records are the entries of the catalog T::Folder. They live for good and never change, so they are held as
// `const T*`; a field of that type is written in data as the record's name: so_Skill="S0_1".
#pragma once

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Schema.h"

namespace Records {

template <class T>
List<T> Load() {
    List<T> records;
    for (const auto& [name, entry] : Assets::Catalog(T::Folder).Entries()) {
        try {
            records.push_back(Read<T>(entry));
            records.back().name = name;
        } catch (const AssetError& error) {
            Log::Error("{} (in \"{}\")", error.what(), name);
        }
    }
    return records;
}

// In the order of their files. A faulty one is logged and left out.
template <class T>
const List<T>& All() {
    static const List<T> records = Load<T>();
    return records;
}

// Throws AssetError when there is none.
template <class T>
const T& Named(std::string_view name, Where askedAt = {}) {
    for (const T& record : All<T>())
        if (record.name == name) return record;
    throw AssetError(askedAt, fmt::format("expected the name of a record in {}, found \"{}\"", T::Folder, name));
}

}  // namespace Records

// An empty name is no record.
template <class T>
    requires requires { T::Folder; }
void Read(const Data& data, const T*& record) {
    record = data.IsNull() || data.AsText().empty() ? nullptr : &Records::Named<T>(data.AsText(), data.where);
}

// Records by key. Asking for a key that has none throws.
template <class Key, class T>
class RecordIndex : public OrderedMap<Key, const T*> {
public:
    const T* operator[](const Key& key) const { return this->At(key); }

    void Add(const Key& key, const T& record) {
        if (this->Contains(key)) Log::Error("two records have the key {}", key);
        OrderedMap<Key, const T*>::operator[](key) = &record;
    }
};
