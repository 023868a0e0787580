/*
 * Pins down the edge cases of the basic helpers for angles, number and UTF-8 text, dates and
 * ordered maps.
 */
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/OrderedMap.h"

namespace {

TEST(Math, AYawOfNinetyFacesPlusXAndAnglesSurviveTheRoundTrip) {
    EXPECT_NEAR(Distance(FromYaw(90) * Axis::Forward, Axis::Right), 0, 1e-6);
    // The last one looks straight along the vertical, where yaw and roll turn about the same axis
    // and are hard to tell apart.
    for (const Vec3 angles : {Vec3(20, -130, 45), Vec3(-80, 10, 0), Vec3(90, 30, 0)})
        EXPECT_NEAR(Distance(ToEuler(FromEuler(angles)), angles), 0, 0.05);
    for (const Vec3 direction : {Vec3(1, 2, -3), Axis::Up})
        EXPECT_NEAR(Distance(Facing(direction) * Axis::Forward, Normalized(direction)), 0, 1e-5);
    // A vector without length stays zero instead of being divided by zero.
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

TEST(Format, NumbersReadAndPrintStrictly) {
    // Prints the shortest text that gives the same float, so no rounding error shows.
    EXPECT_EQ(ToText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(ToText(30.0f), "30");
    EXPECT_EQ(ToGroupedText(-1234567), "-1,234,567");
    EXPECT_EQ(TryInt(" -12 "), -12);
    // Rejects the whole text for any leftover character, and the last number because it does not
    // fit into 32 bits.
    for (const char* text : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(TryInt(text)) << text;
}

TEST(Format, StepsThroughUtf8ByWholeCharacters) {
    const std::string text = "a\u00e9\u732b\U0001F408";  // of one, two, three and four bytes
    EXPECT_EQ(CharacterCount(text), 4);
    List<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); at = AfterCharacter(text, at)) starts.push_back(at);
    // The lengths 1, 2, 3 and 4 add up to these starts, and the step after the last character ends
    // at 10, the size.
    EXPECT_EQ(starts, (List<std::size_t>{0, 1, 3, 6}));
    EXPECT_EQ(AfterCharacter(text, 6), text.size());
}

TEST(DateTime, ParsesOnlyRealDates) {
    const DateTime time = DateTime::Parse("2020-03-16T04:05:06.789Z").value();
    EXPECT_EQ(time.DayOfWeek(), Weekday::Monday);
    // Goes back across a leap day: 2020 has a 29 February, while 2021 below does not.
    EXPECT_EQ(time.AddDays(-16).ToIso(), "2020-02-29T04:05:06.789Z");
    EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
    for (const char* text : {"-1", "2021-02-29", "2020-03-16 24:00:00", "2020-03-1x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(OrderedMap, KeepsItsOrderThroughRemoval) {
    OrderedMap<int, std::string> map{{9, "a"}, {1, "b"}, {5, "c"}};
    map.Remove(9);
    map[2] = "d";
    std::string walked;
    for (const auto& [key, value] : map) walked += value;
    // The new key 2 goes to the end. A map sorted by key would give "bdc".
    EXPECT_EQ(walked, "bcd");
    EXPECT_EQ(map.At(5), "c");
    EXPECT_THROW(map.At(9), std::out_of_range);
}

}  // namespace
