/*
 * Picks the wording of a text by the input in use, and keeps a text component up to date with it.
 */
#include "game/hub/widgets/InputWording.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/hub/SDB.h"

REGISTER_CLASS(InputWording);

std::string WordedForInput(const std::string& key) {
    if (Input::IsOnKeyboard())
        if (std::string words = SDB::GetLang(key + "_KEYS"); !words.empty()) return words;
    return SDB::GetLang(key);
}

void InputWording::Describe(Schema<InputWording>& schema) {
    schema.Field("key", &InputWording::key);
}

void InputWording::OnFrame() {
    std::string words = WordedForInput(key);
    // The words are looked up every frame, but the text is set only when they differ.
    if (words == shown) return;
    Get<Text>()->SetText(words);
    shown = std::move(words);
}
