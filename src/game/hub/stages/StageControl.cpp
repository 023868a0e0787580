/*
 * Fills the menu of a training or event mode from the stage record that stageKey and the current
 * tab select, and loads the grade whose button is pressed. Opening the menu first settles which
 * tab is on, then draws its rewards and locks, and TapControl repeats that drawing for each newly
 * chosen tab. Pressing a grade checks the tickets, loads the stage into the shared data and only
 * then changes the scene. For the tower, the player's rank is also requested, and is filled in
 * when the answer comes.
 */
#include "game/hub/stages/StageControl.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/ranking/Scores.h"
#include "game/hub/ranking/UIPopRanking.h"
#include "game/run/RunCost.h"

REGISTER_CLASS(StageControl);

namespace {

constexpr float ClosedOpacity = 0.3f;
constexpr float GuideDelay = 0.2f;

// The achievement that counts a tab's cleared grades.
std::optional<int> GradeMission(StageType type, int tab) {
    switch (type) {
        // The achievements of a mode's tabs have consecutive numbers, so tab 2 counts under the
        // base number plus 2.
        case StageType::CRUSHBOX: return Achievement::CrushBoxGrade + tab;
        case StageType::ON100: return Achievement::On100Grade + tab;
        case StageType::EVADE: return Achievement::EvadeGrade + tab;
        case StageType::BF: return Achievement::BattlefieldGrade + tab;
        case StageType::ON1: return Achievement::On1Grade + tab;
        // All tabs of this mode share one achievement, so a grade cleared on one weekday counts on
        // the others.
        case StageType::MEGA: return Achievement::MegaGrade;
        // Other modes, the tower among them, have no such count, and CheckUnlockRank then leaves
        // their buttons as they are.
        default: return std::nullopt;
    }
}

}  // namespace

void StageControl::Describe(Schema<StageControl>& schema) {
    using S = StageControl;
    schema.Extends<UI>()
        .Field("indexGroup", &S::indexGroup)
        .Field("stageKey", &S::stageKey)
        .Field("toggleTabList", &S::toggleTabList)
        .Field("buttonList", &S::buttonList)
        .Field("stageImage", &S::stageImage)
        .Field("rewardIconList", &S::rewardIconList)
        .Field("rewardTextList", &S::rewardTextList)
        .Field("levelTextList", &S::levelTextList)
        .Field("text_Ticket", &S::text_Ticket)
        .Field("LegendFrameList", &S::LegendFrameList)
        .Field("B_Legend", &S::B_Legend)
        .Field("text_Ranking", &S::text_Ranking)
        .Field("text_MyScore", &S::text_MyScore)
        .Field("text_MyTime", &S::text_MyTime)
        .Field("popRanking", &S::popRanking)
        .Field("GuideButton", &S::GuideButton)
        .Operation("TapControl", &S::TapControl)
        .Operation("OnLoadStage", &S::OnLoadStage)
        .Operation("OnTogglePanel", &S::OnTogglePanel)
        .Operation("ShowRankList", &S::ShowRankList);
}

const SO_StageInfo& StageControl::Record() const {
    return *SDB::dbHelper->dicStageInfo.At(DBHelper::MakeStageLoadKey(stageKey, tabIndex));
}

int StageControl::Ticket() const {
    return indexGroup == Training ? Item::TrainingTicket : Item::EventTicket;
}

void StageControl::OnShow() {
    // The index starts at -1 and becomes 0 on the first opening. Later openings keep the tab that
    // was last chosen, and a menu without tabs uses record 0.
    tabIndex = std::max(tabIndex, 0);
    if (!toggleTabList.empty()) {
        toggleTabList[tabIndex]->SetOn(true);
        CheckUnlockTab();
    }
    // Drawn after the tabs are settled, because CheckUnlockTab may switch to today's tab and so
    // change tabIndex.
    ShowTab();
    text_Ticket->SetText(AmountLabel(SDB::dbHelper->GetInvenQty(Ticket())));
    if (IsTower()) OnEnableLegend();
    CallLater("CheckGuide", GuideDelay, [this] { CheckGuide(); });
}

void StageControl::TapControl(Toggle& tab) {
    // A change of tab also concerns the one that goes off, which must not overwrite the new index.
    if (!tab.IsOn()) return;
    tabIndex = ToInt(tab.node->Name());
    ShowTab();
}

void StageControl::ShowTab() {
    SetStatgeList();
    CheckUnlockRank();
    anim->SetTrigger("SHOW");
}

void StageControl::SetStatgeList() {
    // The tower's reward is an element stone that changes by the week. Its record names the first
    // stone, and the week's index is added: a reward index of 20 in a week with index 3 shows the
    // icon of resource 23.
    const int weeksStone = IsTower() ? SDB::dbHelper->GetElementStoneIndex() : 0;
    for (int grade = 0; grade < buttonList.Count(); ++grade) {
        const StageInfo& stage = Record().stageInfoList[grade];
        const ResourcesData& reward = stage.rewardList[0];
        rewardIconList[grade]->SetPicture(SDB::dbHelper->dicResources.At(reward.index + weeksStone)->icon);
        rewardTextList[grade]->SetText(RangeLabel(reward.qty_Min, reward.qty_Max));
        // Pictures and levels are optional and may be fewer than the buttons, while the reward
        // lists need an entry for every button.
        if (stageImage.HasIndex(grade)) stageImage[grade]->SetPicture(stage.sprite);
        if (levelTextList.HasIndex(grade)) levelTextList[grade]->SetText(LevelLabel(stage.LoadEnemyLV));
    }
}

void StageControl::CheckUnlockTab() {
    const StageType type = Record().stageType;
    if (type == StageType::MEGA || type == StageType::CRUSHBOX || type == StageType::ON100) OpenTodaysTab();
    if (type != StageType::ON1) return;
    // Starts at 1, so the tab of agent 0 is never locked here. The tab's index is also the
    // agent's.
    for (int agent = 1; agent < toggleTabList.Count(); ++agent)
        toggleTabList[agent]->SetInteractable(SDB::dbHelper->GetAgentUnlock(agent));
}

// The tabs run from Monday to Friday, and the weekend opens them all.
void StageControl::OpenTodaysTab() {
    // Wednesday gives 2, so only the third tab opens. A weekend day falls outside the five tabs,
    // which is how it is recognised.
    const int today = SDB::dbHelper->week - static_cast<int>(Weekday::Monday);
    const bool isWeekend = !toggleTabList.HasIndex(today);
    for (int tab = 0; tab < toggleTabList.Count(); ++tab)
        toggleTabList[tab]->SetInteractable(isWeekend || tab == today);
    // The tab kept from an earlier opening may be closed today, so today's is chosen. At the
    // weekend the earlier choice stands.
    if (!isWeekend) toggleTabList[today]->SetOn(true);
}

void StageControl::CheckUnlockRank() {
    const std::optional<int> mission = GradeMission(Record().stageType, tabIndex);
    if (!mission) return;
    const int cleared = SDB::dbHelper->GetMissionQty(MissionGroup::Achievement, *mission);
    for (int grade = 0; grade < buttonList.Count(); ++grade) {
        // The count of cleared grades is also the index of the next one. With 2 cleared, grades 0,
        // 1 and 2 are open and grade 3 is faded and disabled.
        buttonList[grade]->SetInteractable(grade <= cleared);
        buttonList[grade]->SetOpacity(grade <= cleared ? 1 : ClosedOpacity);
    }
}

bool StageControl::CheckTicket() const {
    // The group decides both the price and, through Ticket, the item that is counted. Training
    // prices depend on the mode, while events share one price.
    const int needed = indexGroup == Training ? RunCost::TrainingTickets(Record().stageType) : RunCost::EventTickets;
    return SDB::dbHelper->GetInvenQty(Ticket()) >= needed;
}

void StageControl::OnLoadStage(Button& button) {
    if (!CheckTicket()) return SDB::SP->Add(SDB::GetLang("NEED_MORE_TICKET"), Sfx::Refusal);
    // The button's name is its grade. The stage must be loaded before the scene changes, since
    // this menu and its choice go with the old scene.
    SDB::dbHelper->LoadStageInfo(stageKey, tabIndex, ToInt(button.node->Name()));
    Scene::Load(SceneIndex::Loading);
}

void StageControl::CheckGuide() {
    // The call comes 0.2 seconds after the opening, and the menu may have been closed by then.
    if (!IsActive()) return;
    if (GuideButton) PointIfDue({GuideMission::Tower}, Pointer::StartTower, GuideButton);
    PointIfDue({GuideMission::Shop}, Pointer::FirstGrade, buttonList[0]->node);
}

void StageControl::OnTogglePanel(Toggle& tab) {
    // Runs for the tab that goes off as well as for the one that comes on, so one frame is hidden
    // as the other is shown.
    LegendFrameList[ToInt(tab.node->Name())]->SetShown(tab.IsOn());
}

void StageControl::ShowRankList() {
    popRanking->ShowPopRanking(stageKey);
}

void StageControl::OnEnableLegend() {
    // The button stays disabled until a rank has been received, and SetMyRank enables it again
    // unless the request failed.
    B_Legend->SetInteractable(false);
    SDB::BM->GetMyRank(
        [self = Ref(this)] {
            // The answer may come after the menu is destroyed, so the reference is tested before
            // use.
            if (self) self->SetMyRank();
        },
        "SCORE");
}

void StageControl::SetMyRank() {
    const auto& [nickname, scoreText, rank] = SDB::dbHelper->myRank;
    const auto show = [this](const std::string& ranking, const std::string& score, const std::string& time) {
        text_Ranking->SetText(ranking);
        text_MyScore->SetText(score);
        text_MyTime->SetText(time);
    };
    // A negative rank stands for a failed request: placeholders are shown and the button stays
    // disabled.
    if (rank < 0) return show(SDB::GetLang("RANKING_ERROR"), "X", "XX : XX");
    B_Legend->SetInteractable(true);
    // An empty nickname means that the player has no rank yet. This is no failure, so the button
    // is already enabled above.
    if (nickname.empty()) return show(SDB::GetLang("UNRANK"), "0", "00 : 00");
    const int score = ToInt(scoreText);
    // One score holds both the floor reached and the time taken, and the Scores helpers separate
    // them.
    show(fmt::format("{} - {} {}", nickname, ToText(rank), SDB::GetLang("RANKING")),
         ToText(Scores::TowerFloor(score)) + SDB::GetLang("FLOOR"),
         DBHelper::ConvertTimeToString(Scores::TowerSeconds(score)));
}
