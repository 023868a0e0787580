#pragma once

#include "engine/scene/Component.h"

class ScrollView;
class Toggle;

// A scroll view that rests on whole pages, turns to the next every few seconds, and shows a dot for each. A page that
// is hidden when the scroller first appears is left out.
class PageScroll : public Component {
public:
    static void Describe(Schema<PageScroll>& schema);

    int CurrentPage();

private:
    void OnStart() override;
    void OnShow() override { Settle(); }
    void Hold();
    void Settle();
    float PositionOf(int page) const;
    Routine R_Auto();
    Routine R_Snap(int page);

    Ref<ScrollView> scrollRect;
    List<Ref<Node>> pageList;
    float speed = 1;  // whole lengths of the view's travel a second
    Ref<Node> Grid_PageDot;
    Template toggle_PageDot;
    List<Ref<Toggle>> pageDotList;
};
