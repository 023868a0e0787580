/*
 * Fills the screen in two stages. Showing it lays out the week's cards at once and asks for the
 * player's rank; the reply runs RefreshUI, which writes the rank, the times and the agents. The
 * start buttons are locked in between, and nothing here unlocks them, so a derived screen does
 * that in its own RefreshUI. Derived screens also supply the agent and the best time of each slot.
 */
#include "game/hub/team/StageTeamControl.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/ranking/Scores.h"
#include "game/hub/ranking/UIPopRanking.h"
#include "game/hub/ranking/UIPopTeamReward.h"
#include "game/hub/team/AgentSelectPanel.h"

REGISTER_CLASS(StageTeamControl);

void StageTeamControl::Describe(Schema<StageTeamControl>& schema) {
    using S = StageTeamControl;
    schema.Extends<UI>()
        .Field("stageKey", &S::stageKey)
        .Field("rectList", &S::rectList)
        .Field("bgList", &S::bgList)
        .Field("B_StartList", &S::B_StartList)
        .Field("cardList", &S::cardList)
        .Field("entityBGList", &S::entityBGList)
        .Field("selectedProfileList", &S::selectedProfileList)
        .Field("textTimeList", &S::textTimeList)
        .Field("profileList", &S::profileList)
        .Field("icon_Leauge", &S::icon_Leauge)
        .Field("text_Nickname", &S::text_Nickname)
        .Field("text_Ranking", &S::text_Ranking)
        .Field("text_Time", &S::text_Time)
        .Field("agentSelectPanel", &S::agentSelectPanel)
        .Field("popRanking", &S::popRanking)
        .Field("popTeamReward", &S::popTeamReward)
        .Field("popTeamInfo", &S::popTeamInfo)
        .Operation("ShowAgentSelectPanel", &S::ShowAgentSelectPanel)
        .Operation("ShowRankList", &S::ShowRankList)
        .Operation("ShowRewardList", &S::ShowRewardList)
        .Operation("ShowInfo", &S::ShowInfo);
}

const List<int>& StageTeamControl::WeekMaps() const {
    // Looked up anew on each call, by stageKey. Index the result by slot to get a map.
    return SDB::dbHelper->chartWeekMapList[SDB::dbHelper->GetModifiedWeekIndex(stageKey)];
}

void StageTeamControl::OnCreate() {
    // Taken before the animation first flattens the frame, since R_Animation and OnHide both scale
    // from it.
    fullScale = rectList->LocalScale();
}

void StageTeamControl::OnShow() {
    CheckWeekMap();
    RestartRoutine("R_Animation", R_Animation());
}

// A screen closed while its frame grows opens at its full height the next time.
void StageTeamControl::OnHide() {
    rectList->SetLocalScale(fullScale);
    if (agentSelectPanel) agentSelectPanel->node->Hide();
}

// The frame grows in height from nothing, a step at a time.
Routine StageTeamControl::R_Animation() {
    const auto setHeight = [this](float part) {
        rectList->SetLocalScale({fullScale.x, part * fullScale.y, fullScale.z});
    };
    setHeight(0);
    // With 0.2 seconds to grow, a first step of 0.05 leaves 0.15, so the height becomes 1 - 0.15 /
    // 0.2 = 0.25 of the full one.
    for (float left = GrowSeconds;;) {
        co_await NextStep();
        left -= Time::Step();
        if (left <= 0) break;
        setHeight(1 - left / GrowSeconds);
    }
    // The loop ends before it sets a height for the last step, so a long step cannot stretch the
    // frame past its full size.
    setHeight(1);
}

// A run needs the player's rank to score against, so nothing starts until that has come.
void StageTeamControl::CheckWeekMap() {
    // The list has cards for maps outside this week too, so all are hidden before the week's own
    // are shown.
    for (const Ref<Node>& card : cardList) card->Hide();
    for (int slot = 0; slot < WeekMaps().Count(); ++slot) {
        const int map = WeekMaps()[slot];
        entityBGList[map]->SetPicture(CardPicture(map));
        // Puts the cards in the order of the week's list, whatever their map numbers are.
        cardList[map]->SetSiblingIndex(slot);
        cardList[map]->Show();
    }
    // Locked before the request goes out, so that a reply that comes at once still has the last
    // word on the buttons.
    ChangeButtonInteractable(false);
    // The reply may come after this screen is gone, so the callback tests its reference before it
    // uses it.
    SDB::BM->GetMyRank(
        [self = Ref(this)] {
            if (self) self->RefreshUI();
        },
        stageKey);
}

// Runs after the rank's reply and again from the agent panel's callback, so it must bear being
// repeated.
void StageTeamControl::RefreshUI() {
    ShowRank();
    for (int slot = 0; slot < WeekMaps().Count(); ++slot) {
        const int map = WeekMaps()[slot];
        textTimeList[map]->SetText(DBHelper::ConvertTimeToString(BestSeconds(slot)));
        selectedProfileList[map]->SetPicture(AgentSelectPanel::ProfileOf(AgentOn(slot)));
        // This list goes by slot, unlike the two above: if the week's maps are 7 and 3, slot 0
        // writes textTimeList[7] but profileList[0].
        profileList[slot]->SetPicture(
            AgentSelectPanel::ProfileOf(SDB::dbHelper->GetWeekRankingBestAgent(stageKey, slot)));
    }
}

void StageTeamControl::ShowRank() {
    DBHelper& db = *SDB::dbHelper;
    text_Nickname->SetText(SDB::nick);
    icon_Leauge->SetPicture(db.LeagueIcon[db.GetMyLeague()]);
    // A rank below 1 means that the player has none: a dash is shown and the time is left alone.
    if (db.myRank.value < 1) return text_Ranking->SetText("-");
    text_Ranking->SetText(ToText(db.myRank.value) + " " + SDB::GetLang("RANKING"));
    text_Time->SetText(DBHelper::ConvertTimeToString(Scores::TeamSeconds(ToInt(db.myRank.key))));
}

void StageTeamControl::ChangeButtonInteractable(bool isOn) {
    for (const Ref<Button>& button : B_StartList) button->SetInteractable(isOn);
}

void StageTeamControl::LoadStage(int slot) {
    // Takes a slot and passes on its map. The stage has to be set before the scene changes,
    // because the loading scene takes over from here.
    SDB::dbHelper->LoadStageInfo(stageKey, WeekMaps()[slot], 0);
    Scene::Load(SceneIndex::Loading);
}

void StageTeamControl::ShowAgentSelectPanel(int map) {
    agentSelectPanel->ShowAngentSelectPanel(stageKey, map, [this] { RefreshUI(); });
}

void StageTeamControl::ShowRankList() {
    popRanking->ShowPopRanking(stageKey);
}

void StageTeamControl::ShowRewardList() {
    popTeamReward->ShowPopRankingReward(stageKey);
}

void StageTeamControl::ShowInfo() {
    popTeamInfo->ShowPopInfo(stageKey);
}
