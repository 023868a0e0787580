#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

class Text;
class Widget;

// The tutorial's pointer. It covers the screen but for a highlight on one control, and presses that control when the
// highlight is touched.
class Frame_Guide : public Component {
public:
    static void Describe(Schema<Frame_Guide>& schema);

    void OnShow(int indexGuide, Ref<Node> target);
    void OnPointerDown();

private:
    void OnShow() override;
    void OnLateFrame() override;
    void DelayShowFX();
    void PlaceWords(const Rect& canvas, const Rect& highlight);

    Ref<Widget> Frmae_GuideText;
    Ref<Text> text_Guide;
    Ref<Widget> rtr_FX;
    Ref<Widget> spotlight;  // the shade around the highlight
    Ref<Node> actionObject;
    float widestText = 0;  // of the box of words
    Rect placedFor;        // the highlight for which the words were placed
    Vec2 wordsMiddle{0};
    float sinceLooked = 0;
};
