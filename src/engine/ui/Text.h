#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/text/Paragraph.h"

// Words on a screen: a literal text, or the current language's text of a key. It wraps, and then shrinks to fit its
// box. Colour markup is read only in keyed texts and where `markup` is set, so what players write stays plain.
class Text : public Widget {
public:
    static void Describe(Schema<Text>& schema);

    // What is shown.
    std::string GetText() const;
    void SetText(std::string value);
    // The literal text shows while the language lacks the key.
    void SetKey(TextKey value) { key = std::move(value); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // An entry of assets/fonts; empty for the current language's.
    void SetFont(std::string name) { font = std::move(name); }

    // Shows a caret before this character, and keeps it in view.
    void SetCaret(std::optional<int> index) { caret = index; }

    // Where on the canvas the words are drawn, which is often less than the box.
    Rect InkBounds();

    // For checks: whether the text is cut short though it may not be, and the characters that no font has.
    bool IsOverflowing();
    // Whether a word or a count is broken across lines, as happens only where nothing else fits.
    bool IsSplit();
    std::string MissingCharacters();

private:
    // What the paragraph was made from.
    struct Source {
        std::string literal, key, font;
        int languageVersion = -1;
    };
    struct Fitting {
        Vec2 room{-1};
        float fullSize = 0, size = 0;
        std::vector<Paragraph::Line> lines;
        bool isCut = false;
    };

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Painter& painter) override;
    void PaintCaret(Painter& painter, Vec2 pen, float size);

    const Paragraph& CurrentParagraph();
    const Fitting& Fit();
    bool TryFit(float size, bool splitsWords);
    float CaretPosition() const;

    std::string literal;
    TextKey key;
    std::string font;
    float fontSize = 22;
    float smallestSize = 12;
    float spacing = 0;
    bool isBold = false, isItalic = false, wraps = true, hasMarkup = false, mayBeCut = false;
    bool evens = false;  // wrapped lines of about one length, for short texts in narrow places
    Color color;
    std::optional<Color> colorOn;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 2;
    std::optional<int> caret;

    Source source;
    Paragraph paragraph;
    Fitting fitting;
};
