#pragma once

#include "game/core/ui/UI.h"

class AgentSelectPanel;
class Button;
class Image;
class Text;
class UIPopRanking;
class UIPopTeamInfo;
class UIPopTeamReward;

// What the screens of the two weekly team modes share: a card for each of the week's maps with its agent and best time,
// and the player's league and rank. A slot is a map's position in the week's list.
class StageTeamControl : public UI {
public:
    static void Describe(Schema<StageTeamControl>& schema);

    virtual void ShowAgentSelectPanel(int map);
    void ShowRankList();
    void ShowRewardList();
    void ShowInfo();

protected:
    virtual void CheckWeekMap();
    virtual void RefreshUI();
    virtual const Picture& CardPicture(int map) const { return bgList[map]; }
    virtual int AgentOn(int /*slot*/) const { return -1; }
    virtual int BestSeconds(int /*slot*/) const { return 0; }

    const List<int>& WeekMaps() const;
    void ChangeButtonInteractable(bool isOn);
    void LoadStage(int slot);

    std::string stageKey;
    List<Picture> bgList;
    List<Ref<Button>> B_StartList;

private:
    static constexpr float GrowSeconds = 0.2f;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    Routine R_Animation();
    void ShowRank();

    Ref<Node> rectList;  // the frame that grows as the screen opens
    Vec3 fullScale{1};

    // By map.
    List<Ref<Node>> cardList;
    List<Ref<Image>> entityBGList, selectedProfileList;
    List<Ref<Text>> textTimeList;

    List<Ref<Image>> profileList;  // by slot: the agents of the best record
    Ref<Image> icon_Leauge;
    Ref<Text> text_Nickname, text_Ranking, text_Time;
    Ref<AgentSelectPanel> agentSelectPanel;
    Ref<UIPopRanking> popRanking;
    Ref<UIPopTeamReward> popTeamReward;
    Ref<UIPopTeamInfo> popTeamInfo;
};
