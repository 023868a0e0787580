/*
 * Checks where markup places widgets and how text is broken into lines. The LayoutTest cases build
 * a canvas and compare bounds, or ask a Text how it fitted; reading Bounds lays the canvas out, so
 * no frame has to run. The Paragraph cases need no canvas: LinesOf breaks a text at a given width
 * and spells out the lines with a mark after each.
 */
#include "UiTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace {

using LayoutTest = UiTest;

// Left, top, width and height in whole units, so that rounding noise does not matter and a failure
// is easy to read.
std::string Described(const Rect& rect) {
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.corner.x, rect.corner.y, rect.size.x, rect.size.y);
}

TEST_F(LayoutTest, PlacesAWidgetByItsRules) {
    // Unanchored widgets are centred: 640 - 100 / 2 = 590. At the bottom right the margin counts
    // inwards and the offset is added: 1280 - 16 - 100 + 4 = 1168. In the first row 1280 - 360 - 2
    // * 10 leaves 900, shared 1 to 2, so X is 600 wide and starts at 360 + 10 + 300 + 10 = 680.
    const struct {
        const char* widgets;
        const char* bounds;
    } cases[] = {
        {R"(<box name="X" size="100 40"/>)", "590 340 100 40"},
        {R"(<box name="X" size="100 40" anchor="bottom-right" margin="16" offset="4 0"/>)", "1168 664 100 40"},
        {R"(<box size="fill" padding="40 20"><box name="X" size="50% fill" anchor="left"/></box>)", "40 20 600 680"},
        {R"(<row size="fill 50" gap="10"><box size="360"/><spacer/><box name="X" size="fill2 fill"/></row>)",
         "680 335 600 50"},
        {R"(<column name="X" padding="5"><box size="80 30"/><box hidden="true" size="999"/><box size="20 30"/></column>)",
         "595 321 90 78"},
        {R"(<grid size="fill" columns="2" gap="0"><spacer/><spacer/><spacer/><spacer name="X"/></grid>)",
         "640 360 640 360"},
        {R"(<grid width="250" gap="0" anchor="top-left"><box size="100"/><box size="100"/><box name="X" size="125 100"/></grid>)",
         "0 100 125 100"},
        {R"(<row size="200" padding="50"><box name="X" size="10" floating="true" anchor="top-left"/></row>)",
         "540 260 10 10"},
        {R"(<box size="200" scale="0.5" position="10 0 0"><node><box name="X" size="fill"/></node></box>)",
         "600 310 100 100"},
    };
    // In the column the hidden box takes neither room nor a gap. The grid 250 wide fits two
    // columns of 100 and widens them to 125, so the third box starts a new row. A floating child
    // ignores the padding of its row. A plain node between two widgets does not stop "fill" from
    // reaching the outer one.
    for (const auto& [widgets, bounds] : cases) {
        Build(widgets);
        EXPECT_EQ(Described(At("X").Bounds()), bounds) << widgets;
    }
}

TEST_F(LayoutTest, TheCanvasKeepsItsHeightInAWideWindowAndItsWidthInATallOne) {
    // A spacer fills the canvas, so its bounds are the canvas's own. The last window lies between
    // the two rules: keeping the width would give 1280 by 800 and keeping the height 1152 by 720,
    // and the result is the geometric mean of the two, about 1214 by 759.
    const std::pair<Vec2, const char*> cases[] = {{{1920, 1080}, "0 0 1280 720"},
                                                  {{2400, 1080}, "0 0 1600 720"},
                                                  {{1024, 768}, "0 0 1280 960"},
                                                  {{1920, 1200}, "0 0 1214 759"}};
    Build(R"(<spacer name="X"/>)");
    for (const auto& [window, bounds] : cases) {
        ui.SetWindowSize(window);
        EXPECT_EQ(Described(At("X").Bounds()), bounds);
    }
}

TEST_F(LayoutTest, TextWrapsThenShrinksAndOnlyThenOverflows) {
    Build(R"(<column width="200"><text name="Free" text="a line that is too long for the column"/></column>
             <text name="Tight" size="200 30" text="a line too long for its box"/>
             <text name="Cut" size="60 20" text="a line that is far too long for its box"/>
             <text name="Allowed" size="60 20" ellipsis="true" text="a line that is far too long for its box"/>)");
    // Reading the bounds comes first, as it lays out all four texts before they are asked about
    // overflowing. The free text may grow downwards and so wraps; the others have a fixed box.
    // "Cut" and "Allowed" differ only in the ellipsis, which makes cutting the text acceptable.
    EXPECT_EQ(At("Free").Bounds().size, Vec2(200, 55));
    EXPECT_FALSE(At<Text>("Free").IsOverflowing());
    EXPECT_FALSE(At<Text>("Tight").IsOverflowing());
    EXPECT_TRUE(At<Text>("Cut").IsOverflowing());
    EXPECT_FALSE(At<Text>("Allowed").IsOverflowing());
}

TEST_F(LayoutTest, TextSplitsACountOnlyWhenItFitsNoOtherWay) {
    Build(
        R"(<text name="Roomy" size="200 40" text="Shard 1 / 2"/><text name="Tight" size="60 60" text="abcdefg 1 / 2"/>)");
    At("Roomy").Bounds();  // lays the canvas out
    EXPECT_FALSE(At<Text>("Roomy").IsSplit());
    EXPECT_FALSE(At<Text>("Tight").IsOverflowing());
    EXPECT_TRUE(At<Text>("Tight").IsSplit());
}

TEST_F(LayoutTest, KeyedTextFollowsTheLanguageAndOnlyItReadsMarkup) {
    Build(
        R"(<text name="Keyed" key="HI" text="fallback"/><text name="Plain" text="ab"/><text name="Typed" text="[color=#f00]ab[/color]"/>)");
    EXPECT_EQ(At<Text>("Keyed").GetText(), "fallback");
    ui.SetLanguage([](const std::string&) { return "[color=#f00]ab[/color]"; }, "latin");
    // The tags in the translation are read as markup, so only "ab" takes up room. The typed text
    // shows its tags as they stand, 22 characters against 2.
    EXPECT_EQ(At("Keyed").Bounds().size, At("Plain").Bounds().size);
    EXPECT_GT(At("Typed").Bounds().size.x, 5 * At("Plain").Bounds().size.x);
}

TEST_F(LayoutTest, FallsBackToOtherFacesAndNamesWhatNoneHas) {
    Build(R"(<text name="X" text="Ñ Жук 한국어 日本語 汉语 ภ"/>)");
    EXPECT_EQ(At<Text>("X").MissingCharacters(), "ภ");
}

// The lines of a text, each followed by a bar, or by a slash where it is split.
std::string LinesOf(const std::string& text, float width, bool isEven = false, bool splitsWords = false) {
    const Paragraph paragraph(text, Font::Named("japanese"), 0, false);
    std::u32string joined;
    for (const Paragraph::Line& line :
         isEven ? paragraph.BreakEvenly(width, splitsWords) : paragraph.Break(width, splitsWords)) {
        for (const Paragraph::Letter& letter : paragraph.Letters(line)) joined += letter.code;
        joined += line.isSplit ? '/' : '|';
    }
    return Utf8::Encode(joined);
}

TEST(Paragraph, BreaksBetweenWordsAndIdeographsButNotBeforeClosingPunctuation) {
    // A line break of two characters counts once and an empty line is kept. A word wider than the
    // line stays whole and sticks out.
    EXPECT_EQ(LinesOf("one two\r\n\r\nunbreakable", 2.5f), "one|two||unbreakable|");
    // A full-width character is about one unit wide. Three would fit, but the full stop may not
    // begin a line, so 語 moves down with it.
    EXPECT_EQ(LinesOf("日本語。日本", 3), "日本|語。|日本|");
    EXPECT_EQ(LinesOf("한국어 한국어", 5), "한국어|한국어|");
    // A byte that is not valid UTF-8 becomes the replacement character.
    EXPECT_EQ(LinesOf("a\xff", 5), "a\uFFFD|");
    EXPECT_EQ(LinesOf("もう1回跳ねる", 3.2f), "もう|1回|跳ねる|");
    // Between phrases, where a kana ending meets the next stem, unless the line would be left too short.
    EXPECT_EQ(LinesOf("装備とスキルを強化しましょう。", 9), "装備とスキルを|強化しましょう。|");
    // A break after を would leave one character alone, so the line is filled to five instead.
    EXPECT_EQ(LinesOf("を強化しましょう", 5), "を強化しま|しょう|");
    // At a full stop or comma before any phrase, since a kana ending may also end half a compound.
    EXPECT_EQ(LinesOf("事件はストーリーで起きています。まずはここから。", 20),
              "事件はストーリーで起きています。|まずはここから。|");
    EXPECT_EQ(LinesOf("「ミッション」を開いて、初任給を受け取ってください。", 18),
              "「ミッション」を開いて、|初任給を受け取ってください。|");
}

TEST(Paragraph, KeepsCountsAndKatakanaWordsWholeUnlessNothingElseFits) {
    const struct {
        const char* text;
        float width;
        const char* whole;  // as broken when words are kept whole
        const char* split;  // and when they may be split
    } cases[] = {
        {"Watch an advert ( 1 / 1 ) DONE", 11, "Watch an advert ( 1 / 1 )|DONE|", "Watch an advert ( 1 / 1 )|DONE|"},
        {"Edwin Shard X 5", 6, "Edwin|Shard X 5|", "Edwin|Shard X 5|"},
        {"Resonance 3", 5, "Resonance 3|", "Resonance/3|"},
        {"Clear stage 0 - 2 today", 7, "Clear|stage 0 - 2|today|", "Clear|stage 0 - 2|today|"},
        {"チームトラック", 5, "チームトラック|", "チームト/ラック|"},
        {"エージェントを強化", 7, "エージェントを|強化|", "エージェントを|強化|"},
        {"残り1 / 5回", 4, "残り|1 / 5回|", "残り|1 / 5回|"},
    };
    // Allowing splits changes a result only where a piece is wider than the line: "Resonance 3" at
    // 5 and チームトラック at 5. The other texts find a break between words and come out the same both
    // ways.
    for (const auto& [text, width, whole, split] : cases) {
        EXPECT_EQ(LinesOf(text, width), whole) << text;
        EXPECT_EQ(LinesOf(text, width, false, true), split) << text;
    }
}

TEST(Paragraph, EvenLinesKeepTheirCountAndLeaveNoWordAlone) {
    // Evening out moves words down to the second line but adds no line. A text that fits on one
    // line stays there, and a break written in the text is kept.
    EXPECT_EQ(LinesOf("一度に撃つ弾が1発増える。", 11.5f, true), "一度に撃つ|弾が1発増える。|");
    EXPECT_EQ(LinesOf("aa bb cc dd ee ff gg hh ii jj kk", 30, true), "aa bb cc dd ee ff gg hh ii jj kk|");
    EXPECT_EQ(LinesOf("one\ntwo three four", 30, true), "one|two three four|");
}

}  // namespace
