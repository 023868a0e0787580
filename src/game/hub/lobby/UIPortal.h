#pragma once

#include "game/core/ui/UI.h"

class Button;

// A page of chapters. The story's page opens them one after another; the extra chapters' page locks none.
class UIPortal : public UI {
public:
    static void Describe(Schema<UIPortal>& schema);

    void SetStoryChapter(int index);

private:
    void OnShow() override;

    bool isChapterPage = false;
    List<Ref<Button>> ChapterList;
    List<Ref<Node>> ChapterLockList;
    Ref<Node> mark_Main, mark_Sub;
};
