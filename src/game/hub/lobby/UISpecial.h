#pragma once

#include "game/core/ui/UI.h"

class Image;
class Toggle;

// The menu of the modes beyond the story, in three tabs: training, events and team modes.
class UISpecial : public UI {
public:
    static void Describe(Schema<UISpecial>& schema);

    // The tab to open on.
    void SetIndexTab(int index) { indexTab = index; }
    void TabControl(Toggle& tab);

private:
    void OnShow() override;
    void ShowTicket();

    Ref<Image> img_Ticket;  // with the count in a text below it
    List<Ref<Toggle>> specialTabList;
    List<Ref<Node>> specialSVList;  // by tab
    List<Ref<Node>> Training_ButtonList;
    int indexTab = 0;
};
