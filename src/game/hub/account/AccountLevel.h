#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

// The account's level with its experience bar, as the top bar and the account screen show it.
class AccountLevel : public Component {
public:
    static void Describe(Schema<AccountLevel>& schema);

    void Refresh();

private:
    Ref<Text> text_LV, text_EXP;
    Ref<Slider> slider_EXP;
};
