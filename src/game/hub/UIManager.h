#pragma once

#include "engine/scene/Component.h"

class Animator;
class Canvas;
class CodexPanel;
class DaysPanel;
class DialogManager;
class Frame_Chat;
class Frame_Guide;
class Frame_GuideNext;
class Frame_PopPackage;
class HelpPanel;
class Image;
class LegendPanel;
class PageScroll;
class PausePanel;
class ResultPanel;
class ReviewPanel;
class Skill;
class SubscriptionPanel;
class SyncPanel;
class Text;
class TimeSale;
class ToggleGroup;
class UIBOTTOM;
class UICOMBAT;
class UIPopDisassemble;
class UIProb;
class UIShopCredit;
class UIShopGeneral;
class UIShopPackage;
class UIShopSlot;
class UISpecial;
class UIStack;
class UITOP;
class WaveResultPanel;
class WebViewManager;

// The root of a scene's screens, through which they find each other. It starts and ends combat, and runs the player's
// cooldowns as the fills of their buttons. A screen that the scene does not hold is an empty reference.
class UIManager : public Component {
public:
    static void Describe(Schema<UIManager>& schema);
    static Ref<UIManager> Instance() { return InstanceOf<UIManager>(); }

    // ---- Combat (UIManagerCombat.cpp)

    void StartCombat();
    void EndCombat();
    // Each fills a button over the skill's cooldown, and then makes the skill ready.
    void Evade(Ref<Skill> skill);
    void Skill0(Ref<Skill> skill);
    void Skill1(Ref<Skill> skill);
    void InitSkillCooldown();
    void Pause();
    void Resume();

    // ---- The hub (UIManager.cpp)

    // Points the tutorial at a widget.
    void ShowGuideFX(int indexGuide, Ref<Node> target);
    // Shows the time sale until its package is bought.
    void CheckShowPackageButton(int index);
    // 0 attendance, 1 new player's attendance, 2 subscriptions.
    void ShowEventPanel(int index);
    void PopPackage();
    // Has the agent strike a pose, or take its weapon back up.
    void Interaction();
    void Logout();
    void OpenCommunityBoard();
    void OpenChat();
    void GoStudio();

    bool isPlayScene = false;
    Ref<Canvas> canvas;
    Ref<ToggleGroup> toggleGroup;
    Ref<DialogManager> DM;
    Ref<SyncPanel> syncPanel;
    Ref<HelpPanel> helpPanel;
    Ref<WebViewManager> frame_WebView;
    Ref<Frame_Chat> frame_Chat;
    Ref<Node> ChatMark;
    Ref<UIProb> UI_Resources;

    Ref<UICOMBAT> UICombat;
    Ref<ResultPanel> resultPanel;
    Ref<WaveResultPanel> waveResultPanel;
    Ref<PausePanel> pausePanel;
    Ref<LegendPanel> legendPanel;
    Ref<Node> FX_MissionClear, FX_MissionFail;

    // Only in the hub.
    Ref<UITOP> UITop;
    Ref<UIBOTTOM> UIBottom;
    Ref<::UISpecial> UISpecial;
    Ref<UIStack> uiPortalStory;
    Ref<Frame_Guide> frame_Guide;
    Ref<Frame_GuideNext> frame_GuideNext;
    Ref<ReviewPanel> reviewPanel;
    Ref<DaysPanel> daysPanel, daysPanel_NewUser;
    Ref<::SubscriptionPanel> SubscriptionPanel;
    Ref<Frame_PopPackage> frame_PopPackage;
    Ref<UIShopPackage> uIShopPackage;
    Ref<TimeSale> timeSale;
    Ref<UIShopGeneral> uiShopGeneral;
    Ref<UIShopCredit> uiShopCredit;
    Ref<UIShopSlot> uiShopSlot;
    Ref<CodexPanel> codexPanel;
    Ref<UIPopDisassemble> UI_PopDisassemble;
    Ref<PageScroll> pageScroller_Event;
    Ref<Node> Button_Interaction, Button_Ads;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBackground(bool isInBackground) override;

    void EnterHub();
    void ShowHubUI(bool isShown);
    void ShowTOPUI(bool isShown);
    void ShowBottomUI(bool isShown);
    void ShowEventUI(bool isShown);
    int GetRandomEX(int previous) const;
    void Logout_OK();

    void ShowCombatUI();
    void HideCombatUI();
    void CheckSkillUnlock();
    Routine R_CountStart();
    Routine R_CountEnd();
    void StartStoryDialog();
    void ShowCountDown(const std::string& text);
    Routine R_Cooldown(Ref<Skill> skill, Ref<Image> image);

    Ref<Node> Panel_CountDown;
    Ref<Text> text_CountDown;
    Ref<Animator> anim_CountDown;
    float CountDownTime = 2;
    Template floatingTextPrefab;
    int indexInteraction = -1;
};
