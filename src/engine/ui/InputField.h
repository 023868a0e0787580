#pragma once

#include "engine/ui/Control.h"

class Text;

// A line that the player types into. A tap gives it the keyboard; Enter, the back key or a tap elsewhere ends the edit.
class InputField : public Control {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

    static void Describe(Schema<InputField>& schema);

    InputField() { pressedScale = 1; }

    std::string GetText() const;
    // Fires nothing.
    void SetText(const std::string& value);
    // What shows while the field is empty.
    Ref<Text> Placeholder() const { return placeholder; }

    // On while it has the keyboard.
    bool IsOn() const override;
    void Type(const std::string& text);
    // What the input method is still putting together; shown at the caret, but not yet part of the text.
    void Compose(const std::string& text);
    void PressKey(Key key);
    void EndEdit();

    // Both pass the text on.
    Event onSubmit;  // Enter
    Event onEndEdit;

private:
    void OnCreate() override { Refresh(); }
    void OnHide() override;
    void OnRelease(bool isTap) override;
    void Refresh();

    std::u32string codes;
    std::string composition;
    size_t caret = 0;
    int limit = 200;
    bool takesOnlyDigits = false;
    bool isSecret = false;  // shows dots in place of what is typed
    Ref<Text> label;
    Ref<Text> placeholder;
};
