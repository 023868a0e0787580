#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
class Text;
class Widget;

// What a pop-up shows. A button appears only when it has an action, and starts closing the pop-up before it runs that.
struct PopInfo {
    using Action = std::function<void()>;

    Picture sprite_Background, sprite_icon;  // an empty one keeps the last pop-up's
    std::string str_Title, str_Desc;
    Action UA_OK, UA_CANCEL, UA_RETRY, UA_RESTART;
};

// The scene's one modal pop-up.
class PopControl : public Component {
public:
    static void Describe(Schema<PopControl>& schema);
    static Ref<PopControl> Instance() { return InstanceOf<PopControl>(); }

    // Replaces the pop-up that is open or closing.
    void Pop(const PopInfo& request);
    // The usual question, with OK and CANCEL.
    void Ask(const std::string& question, PopInfo::Action onOK, PopInfo::Action onCancel = Empty);
    void HidePop();
    // The action of a button that only closes.
    static void Empty();

    // Not while it closes: the close takes effect at once, even though it waits for game time to finish.
    bool IsOpen() const { return count > 0 && !isClosing; }

    int count = 0;  // above 0 while the pop-up is up

private:
    void Bind(Button& button, const PopInfo::Action& action);
    Routine R_Hide();

    bool isClosing = false;

    Ref<Widget> dialog;
    Ref<Animator> anim;
    Ref<Image> img_Background, img_icon;
    Ref<Text> text_Title, text_Desc;
    Ref<Button> button_OK, button_CANCEL, button_RETRY, button_RESTART;
};
