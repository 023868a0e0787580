/*
 * Reads vectors, rotations, colours, enums and number curves out of asset data. Each reader first
 * lets Data turn the value into a list or a text, so the XML and JSON spellings share one path,
 * and then checks the count or the form. What does not fit is reported through Data::Expected, at
 * the place of the value.
 */
#include "engine/assets/Read.h"

#include <charconv>

#include "base/Format.h"

namespace {

template <class Vector>
void ReadVector(const Data& data, Vector& vector) {
    const List<Data> items = data.AsList();
    // An empty list is refused here too, so the remainder below never divides by zero. With one
    // item every axis reads item 0; otherwise each axis reads its own.
    if (items.Count() != 1 && items.Count() != Vector::length())
        data.Expected(fmt::format("{} numbers", Vector::length()));
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = items[axis % items.Count()].AsFloat();
}

// Widens the short forms to eight digits: "3cf" becomes "33ccff", then "33ccffff", with red in the
// top byte. A wrong digit stops from_chars before the end and gives nothing.
std::optional<Color> FromHex(std::string digits) {
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    unsigned bits = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto byte = [&](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace

void Read(const Data& data, Vec2& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec3& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec4& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Quat& value) {
    value = FromEuler(Read<Vec3>(data));
}

void Read(const Data& data, Color& value) {
    // A hex colour is a single word, so it passes the count check and is handled below.
    const List<Data> items = data.AsList();
    if (items.Count() == 3 || items.Count() == 4) {
        value = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(),
                 items.HasIndex(3) ? items[3].AsFloat() : 1};
        return;
    }
    // IsText comes first because AsText would throw its own, less helpful error for a list.
    const bool isHex = data.IsText() && data.AsText().starts_with('#');
    const auto color = isHex ? FromHex(data.AsText().substr(1)) : std::nullopt;
    if (!color) data.Expected("a colour such as #33ccff");
    value = *color;
}

int ReadEnum(const Data& data, std::span<const std::string_view> names) {
    const std::string text = data.AsText();
    // Names go before numbers. A number is returned as it is, without a look at the names.
    if (const auto value = EnumDetail::ValueOf(names, text)) return *value;
    if (const auto number = TryInt(text)) return *number;
    List<std::string> members;
    for (const std::string_view name : names)
        if (!name.empty()) members.emplace_back(name);
    data.Expected("one of " + Join(members, ", "));
}

List<Data> ReadItems(const Data& data, bool mayBeCurve) {
    // Where no curve is allowed, an object becomes a list of one, itself.
    if (!mayBeCurve || !data.IsMap()) return data.AsList();
    const double from = data["from"].AsNumber(), to = data["to"].AsNumber();
    const int count = data["count"].AsInt();
    const double power = data.Find("power") ? data["power"].AsNumber() : 1;
    List<Data> items;
    for (int index = 0; index < count; ++index) {
        // From 1 to 9 with count 5 and power 2 this gives 1, 1.5, 3, 5.5, 9, and "round": 1 makes
        // that 1, 2, 3, 6, 9. The inner max keeps a count of 1 from dividing by zero, so it yields
        // "from" alone.
        double value = from + (to - from) * std::pow(index / std::max(count - 1.0, 1.0), power);
        if (const Data* unit = data.Find("round")) value = std::round(value / unit->AsNumber()) * unit->AsNumber();
        items.push_back(Data(value).At(data.where));
    }
    return items;
}
