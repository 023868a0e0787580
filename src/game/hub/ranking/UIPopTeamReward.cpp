/*
 * Shows the rewards of a team mode for the player's league, and the panel with its rules. The
 * reward rows are kept between openings and built anew when the key changes.
 */
#include "game/hub/ranking/UIPopTeamReward.h"

#include "engine/ui/ScrollView.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/ranking/Entity_Ranking.h"

REGISTER_CLASS(UIPopTeamReward);
REGISTER_CLASS(UIPopTeamInfo);

void UIPopTeamReward::Describe(Schema<UIPopTeamReward>& schema) {
    schema.Field("scrollRect", &UIPopTeamReward::scrollRect)
        .Field("entity_RankingReward", &UIPopTeamReward::entity_RankingReward)
        .Field("rankingiconList", &UIPopTeamReward::rankingiconList)
        .Operation("ShowPopRankingReward", &UIPopTeamReward::ShowPopRankingReward);
}

void UIPopTeamReward::ShowPopRankingReward(const std::string& key) {
    node->Show();
    // The exchange stores the new key and returns the old one. If they are equal, the rows still
    // stand and the scroll position is kept.
    if (std::exchange(stageKey, key) == key) return;

    DBHelper& db = *SDB::dbHelper;
    const List<RewardData>& rewards = db.dicRankingReward.At(key)->leagueList[db.GetMyLeague()].rewardList;
    scrollRect->node->DestroyChildren();
    for (int row = 0; row < rewards.Count(); ++row) {
        // The index is clamped to the last picture, so there must be at least one.
        const Picture& icon = rankingiconList[std::min(row, rankingiconList.Count() - 1)];
        entity_RankingReward.Create(scrollRect->node)->Get<Entity_RankingReward>()->SetEntity(rewards[row], icon);
    }
    scrollRect->SetPosition(0);
}

void UIPopTeamInfo::Describe(Schema<UIPopTeamInfo>& schema) {
    schema.Field("Panel_CW", &UIPopTeamInfo::Panel_CW)
        .Field("Panel_CT", &UIPopTeamInfo::Panel_CT)
        .Operation("ShowPopInfo", &UIPopTeamInfo::ShowPopInfo);
}

void UIPopTeamInfo::ShowPopInfo(const std::string& key) {
    node->Show();
    // Any other key opens the pop-up with its panels as they were.
    if (key != "CW" && key != "CT") return;
    Panel_CW->SetShown(key == "CW");
    Panel_CT->SetShown(key == "CT");
}
