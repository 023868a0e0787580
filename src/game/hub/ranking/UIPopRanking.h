#pragma once

#include "engine/scene/Component.h"

class ScrollView;

// The top hundred of the tower ("LEGEND") or of the player's league in a team mode ("CW", "CT").
class UIPopRanking : public Component {
public:
    static void Describe(Schema<UIPopRanking>& schema);

    void ShowPopRanking(const std::string& key);

private:
    void OnHide() override;
    void MakeRankList();

    Ref<ScrollView> scrollRect;
    Template entity_Ranking;
    Ref<Node> text_Error;  // shows until the answer comes
    Ref<Node> text_Empty;
    List<Picture> rankingiconList;  // the last serves every later place
    std::string stageKey;
};
