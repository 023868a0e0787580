/*
 * Walks the player through a row of pages, one touch at a time. OnShow starts at the first page
 * and opens a short settling time in which OnTouch does nothing. After that each touch goes to
 * OnNext, or to OnLast on the final page, which records the lessons as read, closes the panel and
 * lets the game's time run again.
 */
#include "game/hub/widgets/HelpPanel.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/TimeScaler.h"
#include "game/core/ui/Labels.h"
#include "game/run/RunPreferences.h"

REGISTER_CLASS(HelpPanel);

namespace {
constexpr float SettleSeconds = 0.4f;  // real seconds: the game is paused behind the cards
}  // namespace

void HelpPanel::Describe(Schema<HelpPanel>& schema) {
    schema.Field("pageList", &HelpPanel::pageList)
        .Field("anim", &HelpPanel::anim)
        .Field("text_Page", &HelpPanel::text_Page)
        .Operation("OnTouch", &HelpPanel::OnTouch);
}

void HelpPanel::OnShow() {
    ShowPage(0);
    RestartRoutine("R_Settle", R_Settle());
}

Routine HelpPanel::R_Settle() {
    isSettling = true;
    co_await RealSeconds(SettleSeconds);
    isSettling = false;
}

void HelpPanel::OnTouch() {
    if (isSettling) return;
    if (pageList.HasIndex(indexPage + 1))
        OnNext();
    else
        OnLast();
}

void HelpPanel::OnNext() {
    ShowPage(indexPage + 1);
    // ShowPage has already moved indexPage, so the trigger carries the number of the new page:
    // leaving page 0 fires "NEXT1".
    anim->SetTrigger("NEXT" + ToText(indexPage));
}

void HelpPanel::OnLast() {
    device::Preferences& preferences = Platform::Get().preferences;
    preferences.SetInt(RunPreference::LessonsRead, 1);
    preferences.Save();
    anim->SetTrigger("IDLE");
    ShowPage(0);
    node->Hide();
    SDB::TS->ResumeTime();
}

void HelpPanel::ShowPage(int index) {
    // Hiding comes first, so that showing the page that is already current leaves it visible.
    pageList[indexPage]->Hide();
    indexPage = index;
    pageList[indexPage]->Show();
    text_Page->SetText(PageLabel(indexPage + 1, pageList.Count()));
}
