#include "engine/ui/InputField.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Utf8.h"

REGISTER_CLASS(InputField);

void InputField::Describe(Schema<InputField>& schema) {
    schema.Extends<Control>()
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("limit", &InputField::limit)
        .Field("digits", &InputField::takesOnlyDigits)
        .Field("secret", &InputField::isSecret)
        .Field("on-submit", &InputField::onSubmit)
        .Field("on-end-edit", &InputField::onEndEdit);
}

std::string InputField::GetText() const {
    return Utf8::Encode(codes);
}

void InputField::SetText(const std::string& value) {
    codes = Utf8::Decode(value);
    caret = codes.size();
    Compose("");
}

bool InputField::IsOn() const {
    return Engine::Use<Ui>().focus == this;
}

void InputField::Type(const std::string& text) {
    for (const char32_t code : Utf8::Decode(text)) {
        const bool isWanted = takesOnlyDigits ? code >= '0' && code <= '9' : code >= ' ';
        if (isWanted && std::ssize(codes) < limit) codes.insert(caret++, 1, code);
    }
    Compose("");
}

void InputField::Compose(const std::string& text) {
    composition = text;
    Refresh();
}

void InputField::PressKey(Key key) {
    if (!composition.empty()) return;  // the input method has the keys
    switch (key) {
        case Key::Backspace:
            if (caret > 0) codes.erase(--caret, 1);
            break;
        case Key::Delete: codes.erase(caret, 1); break;
        case Key::Left: caret -= caret > 0; break;
        case Key::Right: caret += caret < codes.size(); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = codes.size(); break;
        case Key::Enter:
            onSubmit.Fire(GetText());
            EndEdit();
            break;
    }
    Refresh();
}

void InputField::EndEdit() {
    if (!IsOn()) return;
    Engine::Use<Ui>().focus = nullptr;
    Compose("");
    onEndEdit.Fire(GetText());
}

// A field that goes away with its screen sends nothing.
void InputField::OnHide() {
    Control::OnHide();
    if (!IsOn()) return;
    Engine::Use<Ui>().focus = nullptr;
    Compose("");
}

void InputField::OnRelease(bool isTap) {
    if (!isTap) return;
    Engine::Use<Ui>().focus = this;
    caret = codes.size();
    Refresh();
}

void InputField::Refresh() {
    if (!label) return;
    const std::u32string typed = isSecret ? std::u32string(codes.size(), U'•') : codes;
    const std::string beforeCaret = Utf8::Encode(typed.substr(0, caret)) + composition;
    label->SetText(beforeCaret + Utf8::Encode(typed.substr(caret)));
    label->SetCaret(IsOn() ? std::optional(CharacterCount(beforeCaret)) : std::nullopt);
    if (placeholder) placeholder->SetOpacity(codes.empty() && composition.empty() ? 1 : 0);
}
