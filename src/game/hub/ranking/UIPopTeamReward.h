// The two pop-ups that explain a team mode, "CW" or "CT".
#pragma once

#include "engine/scene/Component.h"

class ScrollView;

// What each place of the player's league is paid when the week ends.
class UIPopTeamReward : public Component {
public:
    static void Describe(Schema<UIPopTeamReward>& schema);

    void ShowPopRankingReward(const std::string& key);

private:
    Ref<ScrollView> scrollRect;
    Template entity_RankingReward;
    List<Picture> rankingiconList;  // the last serves every later row
    std::string stageKey;           // whose rows are built
};

// The mode's rules.
class UIPopTeamInfo : public Component {
public:
    static void Describe(Schema<UIPopTeamInfo>& schema);

    void ShowPopInfo(const std::string& key);

private:
    Ref<Node> Panel_CW, Panel_CT;
};
