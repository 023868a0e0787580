// A button with a mark.
#pragma once

#include "engine/scene/Component.h"

class ButtonEX : public Component {
public:
    static void Describe(Schema<ButtonEX>& schema);

    void ShowButtonEX(bool isShown) { node->SetShown(isShown); }
    // Switches the mark alone, not the button's node; the mark must be set, as it is used
    // unchecked.
    void ShowMark(bool isShown) { mark->SetShown(isShown); }

private:
    Ref<Node> mark;
};
