#pragma once

#include "engine/scene/Component.h"

// A request for the pop-up. Only the buttons that have an action are shown.
struct PopInfo {
    Picture sprite_Background, sprite_icon;
    std::string str_Title, str_Desc;
    std::function<void()> UA_OK, UA_CANCEL, UA_RETRY, UA_RESTART;
};

// The one modal pop-up. A button starts closing it, and then runs its action.
class PopControl : public Component {
public:
    static Ref<PopControl> Instance() { return InstanceOf<PopControl>(); }
    // The action of a button that only closes.
    static void Empty();

    void Pop(const PopInfo& request);
    void HidePop();
};
