#pragma once

#include "game/core/records/SO_StageInfo.h"
#include "game/core/ui/UI.h"

class Button;
class Entity_Resource;
class Entity_SC_Rank;
class Image;
class ScrollView;
class Text;
class Toggle;

// The menu of the simulations, which are played in the hub. The facility's level 1 + map + 5 x grade opens each, and is
// raised by an upgrade that ends at a time of the server's clock (SimulationUpgrade.cpp).
class SimulationSetting : public UI {
public:
    static void Describe(Schema<SimulationSetting>& schema);

    // Tabs are named by their map, and rows by their grade.
    void Map(Toggle& tab);
    void SCRank(Toggle& row);
    void StartSimulation();
    Task<> UpgradeBegin();
    // For developers: plays the chosen stage with another number of enemies. No control is bound to it.
    void IF_EndEdit(int enemyCount);

private:
    static const StageInfo& StageOf(int map, int grade);
    // The stage that the next level opens, which holds the upgrade's price and length.
    static const StageInfo& NextStage();

    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;
    void InitSimulationSetting();
    void SetSimulationProfile();
    void SetMap();
    void SetSCRank();
    // Brings the chosen map's tab and the chosen grade's row into view.
    void SetScrollPosition();

    void SetSimulationLV();
    void SetResources();
    Task<> Refresh_Upgrade();
    Routine R_Upgrade(int secondsLeft);
    Task<> UpgradeFinish();

    Ref<ScrollView> scrollRectTap, scrollRectRank;
    List<Ref<Toggle>> toggle_MapList;
    List<Ref<Entity_SC_Rank>> EntityRankList;
    Ref<Button> Button_SC_Start, button_Upgrade;
    Ref<Image> img_Profile;
    Ref<Text> text_LV, text_Upgrade, text_EnergyCost;
    List<Ref<Entity_Resource>> ResourceList;
    StageInfo alteredStage;
};
