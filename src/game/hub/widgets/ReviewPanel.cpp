/*
 * Leads the player from a question about the game to the store page, or to offers of help and
 * feedback. SelectFun notes when the store visit began, and CheckReward, called on the return,
 * completes the review mission if the visit was long enough. The two share isFun and dt.
 */
#include "game/hub/widgets/ReviewPanel.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "game/core/Platform.h"
#include "game/core/ui/WebViewManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"

REGISTER_CLASS(ReviewPanel);

namespace {

constexpr double ShortestVisitSeconds = 7;

void OpenInBrowser(const std::string& setting) {
    Platform::Get().desktop.OpenInBrowser(Platform::Get().settings.Get(setting));
}

}  // namespace

void ReviewPanel::Describe(Schema<ReviewPanel>& schema) {
    schema.Field("panel_Step0", &ReviewPanel::panel_Step0)
        .Field("panel_Step1", &ReviewPanel::panel_Step1)
        .Operation("ShowRequestReview", &ReviewPanel::ShowRequestReview)
        .Operation("SelectFun", &ReviewPanel::SelectFun)
        .Operation("SelectConfused", &ReviewPanel::SelectConfused)
        .Operation("SelectNotFun", &ReviewPanel::SelectNotFun)
        .Operation("OnBack", &ReviewPanel::OnBack)
        .Operation("OnHelp", &ReviewPanel::OnHelp)
        .Operation("OnFeedback", &ReviewPanel::OnFeedback);
}

bool ReviewPanel::IsRewardEarned() {
    // The whole-number division gives 1 for a value from Count up to just below twice Count; other
    // values do not count as earned.
    return SDB::dbHelper->GetMissionStatusValue(MissionGroup::Achievement, Achievement::Review) / MissionState::Count ==
           1;
}

void ReviewPanel::ShowRequestReview() {
    ShowOffers(false);
    node->Show();
}

void ReviewPanel::ShowOffers(bool isShown) {
    panel_Step0->SetShown(!isShown);
    panel_Step1->SetShown(isShown);
}

void ReviewPanel::SelectFun() {
    // Once the reward is earned the store still opens, but no visit is timed.
    if (!IsRewardEarned()) {
        isFun = true;
        dt = Clock::UtcNow();
    }
    OpenInBrowser("pages.store");
    node->Hide();
}

void ReviewPanel::OnHelp() {
    SDB::UM->frame_WebView->ShowWebView(Platform::Get().settings.Get("pages.reviewHelp"));
    node->Hide();
}

void ReviewPanel::OnFeedback() {
    OpenInBrowser("pages.social");
    node->Hide();
}

// A failed save is not reported: the table's next save carries the progress.
void ReviewPanel::CheckReward() {
    // The flag is cleared as it is read, so one visit is judged once. After one that was too short
    // the player has to choose SelectFun again.
    if (!std::exchange(isFun, false)) return;
    const double seconds = Clock::UtcNow().SecondsSince(dt);
    Log::Debug("******** : {}", seconds);
    // A visit of exactly 7 seconds earns nothing; one of 8 does.
    if (seconds <= ShortestVisitSeconds) return;
    SDB::dbHelper->SetStackMissionCompleted(MissionGroup::Achievement, Achievement::Review, 1);
    SDB::dbHelper->SaveTableOrReport(DBHelper::GetMissionTable(MissionGroup::Achievement));
}
