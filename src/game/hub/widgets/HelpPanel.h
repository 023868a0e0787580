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
    void OnShow() override;
    Routine R_Settle();
    void OnNext();
    void OnLast();
    void ShowPage(int index);

    List<Ref<Node>> pageList;
    Ref<Animator> anim;
    Ref<Text> text_Page;
    int indexPage = 0;
    // The taps that close the conversation before the cards often come in pairs: the second must not turn a page
    // that nobody has seen yet.
    bool isSettling = false;
};
