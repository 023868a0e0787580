#pragma once

#include <queue>

#include "game/core/ui/UI.h"

class Text;

struct ToastInfo {
    int indexToast;  // 2 for a guide mission, 1 for any other
    std::string Title, Desc;
};

// The banner that announces completed missions, one after another, also while the game is paused.
class ToastControl : public UI {
public:
    static void Describe(Schema<ToastControl>& schema);
    static Ref<ToastControl> Instance() { return InstanceOf<ToastControl>(); }

    void AddToastQ(int kind, const std::string& title, const std::string& text);

private:
    Routine R_Toast();

    Ref<Text> text_Title, text_Desc;
    std::queue<ToastInfo> toastQ;
    bool isStarted = false;
};
