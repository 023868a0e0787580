// The rows of a ranking and of its reward table.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct KVPairs;
struct RewardData;

// One player's place. UIPopRanking creates it from a template and fills it once.
class Entity_Ranking : public Component {
public:
    static void Describe(Schema<Entity_Ranking>& schema);

    // stageKey decides how the score in the entry is read.
    void SetEntity(const std::string& stageKey, const KVPairs& entry, const Picture& medal);

private:
    void SetResult(const std::string& score, int seconds);

    Ref<Image> icon;
    Ref<Text> text_Ranking, text_Nickname, text_Score, text_Time;
};

// One range of places and its reward, made by UIPopTeamReward.
class Entity_RankingReward : public Component {
public:
    static void Describe(Schema<Entity_RankingReward>& schema);

    // A reward covers the places from minRank to maxRank.
    void SetEntity(const RewardData& reward, const Picture& medal);

private:
    Ref<Image> icon_Ranking, icon_Reward;
    Ref<Text> text_Ranking, text_Reward;
};
