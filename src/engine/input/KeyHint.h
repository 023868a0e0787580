#pragma once

#include "engine/scene/Component.h"

class Text;
class Widget;

// Shows which key works an on-screen control, for as long as the player is on a keyboard or a pad.
class KeyHint : public Component {
public:
    static void Describe(Schema<KeyHint>& schema);

private:
    void OnFrame() override;

    std::string action;  // a stick or a button of assets/input.json
    Ref<Node> cap;
    Ref<Text> label;
    List<Ref<Widget>> fades;  // what only a finger needs, and so stands back meanwhile
};
