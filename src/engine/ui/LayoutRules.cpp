/*
 * Reads lengths and insets as data writes them, and reports text of another shape through
 * `data.Expected`.
 */
#include "engine/ui/LayoutRules.h"

#include "base/Format.h"
#include "engine/assets/Read.h"

void Read(const Data& data, Extent& extent) {
    constexpr std::string_view Fill = "fill";
    const std::string text = data.AsText();
    const auto number = [&](std::string_view digits) {
        const std::optional<double> value = TryNumber(digits);
        if (!value) data.Expected("a length such as 120, 50%, auto or fill");
        return static_cast<float>(*value);
    };
    // The words are tried before numbers: "fill" counts as one share and "fill2" as two, while
    // "50%" is stored as 50, not 0.5.
    if (text == "auto")
        extent = {};
    else if (text.starts_with(Fill))
        extent = {Extent::Kind::Fill, text == Fill ? 1 : number(text.substr(Fill.size()))};
    else if (text.ends_with('%'))
        extent = {Extent::Kind::Percent, number(text.substr(0, text.size() - 1))};
    else
        extent = {Extent::Kind::Fixed, number(text)};
}

void Read(const Data& data, Insets& insets) {
    const auto sides = Read<List<float>>(data);
    if (sides.Count() != 1 && sides.Count() != 2 && sides.Count() != 4) data.Expected("1, 2 or 4 numbers");
    // The index wraps around the count, so "8 4" gives left 8, top 4, right 8 and bottom 4.
    insets = {sides[0], sides[1 % sides.Count()], sides[2 % sides.Count()], sides[3 % sides.Count()]};
}
