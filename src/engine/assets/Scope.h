#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Data.h"

// The variables that an asset's `{expression}` can use; docs/content.md lists the operators.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

    void Set(const std::string& name, Data value) { variables.Set(name, std::move(value)); }
    const Data* Find(std::string_view name) const;

    // Replaces each `{expression}` in a text. A text that is one expression and nothing else becomes its value, of
    // whatever kind. Placeholders such as `{0}` stay. Throws AssetError.
    Data Substitute(const Data& value) const;

    // Everything is true but nothing, false, 0 and empty texts and lists.
    static bool IsTrue(const Data& value);

private:
    const Scope* outer;
    Data variables{Data::Kind::Map, {}};
};
