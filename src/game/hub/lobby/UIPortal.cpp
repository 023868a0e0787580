/*
 * Shows a page of chapters, with locks, marks and the tutorial's pointer recomputed on each show.
 * The chapter picked goes into SDB::SavedStoryChapter, from which UIPortalStory takes its stages.
 */
#include "game/hub/lobby/UIPortal.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/lobby/StoryProgress.h"

REGISTER_CLASS(UIPortal);

void UIPortal::Describe(Schema<UIPortal>& schema) {
    schema.Extends<UI>()
        .Field("isChapterPage", &UIPortal::isChapterPage)
        .Field("ChapterList", &UIPortal::ChapterList)
        .Field("ChapterLockList", &UIPortal::ChapterLockList)
        .Field("mark_Main", &UIPortal::mark_Main)
        .Field("mark_Sub", &UIPortal::mark_Sub)
        .Operation("SetStoryChapter", &UIPortal::SetStoryChapter);
}

void UIPortal::SetStoryChapter(int index) {
    SDB::SavedStoryChapter = index;
}

void UIPortal::OnShow() {
    // One chapter past the last cleared one is open: if that is 1, lastOpen is 2, so chapters 0 to
    // 2 respond and 3 is locked.
    const int lastOpen = SDB::dbHelper->GetLastChapter(Story::NormalMode) + 1;
    for (int chapter = 0; chapter < ChapterList.Count(); ++chapter) {
        const bool isLocked = isChapterPage && chapter > lastOpen;
        ChapterList[chapter]->SetInteractable(!isLocked);
        // ChapterLockList is read with the chapter's index, so it needs an entry for each button.
        ChapterLockList[chapter]->SetShown(isLocked);
    }
    anim->SetTrigger("SHOW");

    // The marks are optional fields, and a page without mark_Main gets no pointer either.
    if (mark_Main) {
        mark_Main->SetShown(StoryProgress::IsFirstChapterUncleared());
        if (StoryProgress::NeedsPointers()) SDB::UM->ShowGuideFX(Pointer::FirstChapter, ChapterList[0]->node);
    }
    if (mark_Sub && !isChapterPage) mark_Sub->SetShown(StoryProgress::HasExtraDaily());
}
