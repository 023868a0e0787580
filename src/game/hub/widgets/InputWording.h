#pragma once

#include "engine/scene/Component.h"

class Text;

// Words that name controls. While the player is on the keys and the mouse they are those of the key followed by
// "_KEYS", where the language has such a text; otherwise those of the key itself, which speak of the screen's sticks
// and buttons, as a pad's do.
std::string WordedForInput(const std::string& key);

// Keeps a text in the words of the input in use.
class InputWording : public Component {
public:
    static void Describe(Schema<InputWording>& schema);

private:
    void OnFrame() override;

    std::string key;
    std::string shown;
};
