#pragma once

#include "engine/scene/Component.h"

// Shows one-line notices one after another.
class StackPanel : public Component {
public:
    static Ref<StackPanel> Instance() { return InstanceOf<StackPanel>(); }

    void AddSPanel(std::string text);
};
