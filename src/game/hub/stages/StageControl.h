#pragma once

#include "game/core/ui/UI.h"

class Button;
class Image;
class Text;
class Toggle;
class UIPopRanking;
struct SO_StageInfo;

// The menu of one training or event mode: a tab for each of its stage records, which open by the weekday or by agent,
// and a button for each grade, which open one after another. The tower's menu also shows the player's own rank.
class StageControl : public UI {
public:
    static void Describe(Schema<StageControl>& schema);

    // Tabs, buttons and the tower's sub-tabs are named by their index.
    void TapControl(Toggle& tab);
    // The ticket is checked here, and taken when the run is cleared.
    void OnLoadStage(Button& button);
    void OnTogglePanel(Toggle& tab);
    void ShowRankList();

private:
    enum Group { Training, Event };

    void OnShow() override;
    const SO_StageInfo& Record() const;
    bool IsTower() const { return stageKey == "LEGEND"; }
    int Ticket() const;
    void ShowTab();
    void SetStatgeList();
    void CheckUnlockTab();
    void OpenTodaysTab();
    void CheckUnlockRank();
    bool CheckTicket() const;
    void CheckGuide();
    void OnEnableLegend();
    void SetMyRank();

    int indexGroup = Training;
    std::string stageKey;
    List<Ref<Toggle>> toggleTabList;
    List<Ref<Button>> buttonList;
    // By grade. The tower has no progress lock and no pictures.
    List<Ref<Image>> stageImage, rewardIconList;
    List<Ref<Text>> rewardTextList, levelTextList;
    Ref<Text> text_Ticket;

    List<Ref<Node>> LegendFrameList;
    Ref<Button> B_Legend;
    Ref<Text> text_Ranking, text_MyScore, text_MyTime;
    Ref<UIPopRanking> popRanking;
    Ref<Node> GuideButton;
    int tabIndex = -1;
};
