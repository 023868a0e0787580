#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/List.h"

// A place in an asset file.
struct Where {
    const std::string* file = nullptr;
    int line = 0;

    static Where StartOf(const std::string& file);
    std::string ToText() const;
};

// A fault in an asset; its message starts with the file and the line.
class AssetError : public std::runtime_error {
public:
    AssetError(Where where, const std::string& message);
};

template <class Value>
struct Keyed {
    std::string key;
    Value value;
};

// A value from an asset file that remembers where it was written. XML attributes are text, so text converts to the
// other kinds where it can: "2", "true", and "a b c" as a list.
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    using Member = Keyed<Data>;

    Data() = default;
    Data(bool value) : kind(Kind::Bool), number(value) {}
    Data(int value) : kind(Kind::Number), number(value) {}
    Data(double value) : kind(Kind::Number), number(value) {}
    Data(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    Data(const char* value) : Data(std::string(value)) {}
    Data(Kind kind, Where where) : where(where), kind(kind) {}

    // Reads JSON with comments. Throws AssetError.
    static Data FromJson(const std::string& json, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each throws AssetError when the value is something else.
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    std::string AsText() const;
    // A list's items, a text's words, or any other single value alone.
    List<Data> AsList() const;

    const List<Data>& Items() const;
    const List<Member>& Members() const;
    const Data* Find(std::string_view key) const;
    // A member that must be present.
    const Data& operator[](std::string_view key) const;

    void Append(Data item) { items.push_back(std::move(item)); }
    void Set(const std::string& key, Data value);
    void Remove(std::string_view key);

    Data At(Where place) &&;
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void Expected(std::string_view what) const;

    Where where;

private:
    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    List<Data> items;
    List<Member> members;
};
