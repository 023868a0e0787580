#pragma once

#include "engine/scene/Component.h"

class Toggle;

// The terms, shown once before the first start. Agreeing to both goes on.
class UIAgree : public Component {
public:
    // The preference that is stored once the player has agreed.
    static constexpr const char* Key = "AGREE";

    static void Describe(Schema<UIAgree>& schema);

    void ShowAgree(std::function<void()> action);
    void OnToggle(Toggle& toggle);

private:
    int index = 0;  // how many agreements are on
    std::function<void()> UA;
};
