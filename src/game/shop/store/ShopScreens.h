// The four screens of the shop, which the top bar and the inventory open at one page or another.
#pragma once

#include "game/shop/store/UIShop.h"

class Image;
class Toggle;

// The base of all four. It keeps the balance of premium coins, where the screen shows one, up to date.
class ShopScreen : public UIShop {
public:
    static void Describe(Schema<ShopScreen>& schema);

protected:
    // Comes up over the shop's menu, whatever was open.
    void Open();

private:
    void Refresh() override;

    Ref<Text> text_PCOIN;
};

// A screen with a page for each tab. A tab's tag is the index of its page.
class TabbedShop : public ShopScreen {
public:
    static void Describe(Schema<TabbedShop>& schema);

    void ShowShopWithIndex(int index);

protected:
    virtual void ToggleShopTab(Toggle& toggle);

    int indexTab = 0;

private:
    void OnCreate() override;

    List<Ref<Toggle>> tabList;
    List<Ref<UIShop>> shopList;
};

class UIShopGeneral : public TabbedShop {
public:
    enum Tab { Coins, Daily, Catnip, DataPieces };
};

class UIShopPackage : public TabbedShop {};

// The codex and the slot machines.
class UIShopSlot : public TabbedShop {
public:
    enum Tab { Codex, Slots };

    static void Describe(Schema<UIShopSlot>& schema);

    // Shows how far each machine is from its next stack reward.
    void CheckEventStack();

private:
    void ToggleShopTab(Toggle& toggle) override;
    void ShowSlotsPanel(Node& panel) { panel.Show(); }
    void ShowProb() { uiProb->Show(); }
    void ShowProbEvent(bool isEvent);

    Ref<Node> uiProb, uiProbEvent0, uiProbEvent1;  // the odds, and those of each machine within them
    Ref<Text> text_Stack0, text_Stack1;
    Ref<Image> icon_Reward0, icon_Reward1;
};

// What the store sells, and credits for premium coins.
class UIShopCredit : public ShopScreen {
public:
    static void Describe(Schema<UIShopCredit>& schema);

    void OpenShopCredit() { Open(); }

private:
    void OnStart() override { page->SetEntityList(); }

    Ref<UIShop> page;
};
