#pragma once

#include "game/core/ui/UI.h"

// Shows the banners of completed missions one after another.
class ToastControl : public UI {
public:
    static Ref<ToastControl> Instance() { return InstanceOf<ToastControl>(); }

    void AddToastQ(int kind, std::string title, std::string text);
};
