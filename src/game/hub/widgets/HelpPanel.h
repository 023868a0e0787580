#pragma once

#include "engine/scene/Component.h"

class Animator;
class Text;

// The pages that teach the controls before the first fight. The game is paused behind them until the last is touched.
class HelpPanel : public Component {
public:
    static void Describe(Schema<HelpPanel>& schema);

    void OnTouch();

private:
    void OnShow() override { ShowPage(0); }
    void OnNext();
    void OnLast();
    void ShowPage(int index);

    List<Ref<Node>> pageList;
    Ref<Animator> anim;
    Ref<Text> text_Page;
    int indexPage = 0;
};
