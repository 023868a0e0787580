/*
 * Fills one row of a ranking and one row of its reward table from data that the pop-ups pass in. A
 * ranked row gets its score and its time out of a single number, which the functions in Scores
 * take apart according to the mode's key.
 */
#include "game/hub/ranking/Entity_Ranking.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/ranking/Scores.h"

REGISTER_CLASS(Entity_Ranking);
REGISTER_CLASS(Entity_RankingReward);

void Entity_Ranking::Describe(Schema<Entity_Ranking>& schema) {
    schema.Field("icon", &Entity_Ranking::icon)
        .Field("text_Ranking", &Entity_Ranking::text_Ranking)
        .Field("text_Nickname", &Entity_Ranking::text_Nickname)
        .Field("text_Score", &Entity_Ranking::text_Score)
        .Field("text_Time", &Entity_Ranking::text_Time);
}

// The entry carries the nickname in group, the score as text in key and the place in value.
void Entity_Ranking::SetEntity(const std::string& stageKey, const KVPairs& entry, const Picture& medal) {
    icon->SetPicture(medal);
    text_Ranking->SetText(ToText(entry.value) + " " + SDB::GetLang("RANKING"));
    text_Nickname->SetText(entry.group);

    const int score = ToInt(entry.key);
    // In a team mode a score of 940 stands for 1000 - 940 = 60 seconds.
    if (stageKey == "CW" || stageKey == "CT") SetResult(ToText(score), Scores::TeamSeconds(score));
    // A score of 299940 rounds up to floor 3, and 300000 - 299940 leaves 60 seconds. A key that
    // matches neither test leaves both texts as they were.
    if (stageKey == "LEGEND")
        SetResult(ToText(Scores::TowerFloor(score)) + SDB::GetLang("FLOOR"), Scores::TowerSeconds(score));
}

void Entity_Ranking::SetResult(const std::string& score, int seconds) {
    text_Score->SetText(score);
    text_Time->SetText(MinutesAndSeconds(seconds));
}

void Entity_RankingReward::Describe(Schema<Entity_RankingReward>& schema) {
    schema.Field("icon_Ranking", &Entity_RankingReward::icon_Ranking)
        .Field("icon_Reward", &Entity_RankingReward::icon_Reward)
        .Field("text_Ranking", &Entity_RankingReward::text_Ranking)
        .Field("text_Reward", &Entity_RankingReward::text_Reward);
}

void Entity_RankingReward::SetEntity(const RewardData& reward, const Picture& medal) {
    // The reward's index must be a key of dicResources, which supplies both the icon and the name.
    const SO_Resources& resource = *SDB::dbHelper->dicResources.At(reward.rewardIndex);
    icon_Ranking->SetPicture(medal);
    text_Ranking->SetText(RangeLabel(reward.minRank, reward.maxRank) + " " + SDB::GetLang("RANKING"));
    icon_Reward->SetPicture(resource.icon);
    text_Reward->SetText(CountedLabel(SDB::GetLang(resource.name), reward.rewardQty));
}
