/*
 * Opens the shop's screens and switches between their pages. Open clears the stack of windows and
 * puts the screen on it, and TabbedShop then turns a tab on; ToggleShopTab hides the old page and
 * has the new one bind its entries. indexTab is the state shared with subclasses, and it names the
 * page that the next switch will hide.
 */
#include "game/shop/store/ShopScreens.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/StackButton.h"
#include "game/core/ui/UIStack.h"
#include "game/core/ui/UIStackManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(UIShopGeneral);
REGISTER_CLASS(UIShopPackage);
REGISTER_CLASS(UIShopSlot);
REGISTER_CLASS(UIShopCredit);
REGISTER_CLASS(TabbedShop);

void ShopScreen::Describe(Schema<ShopScreen>& schema) {
    schema.Field("text_PCOIN", &ShopScreen::text_PCOIN);
}

void ShopScreen::Open() {
    const Ref<UIStackManager> stack = UIStackManager::Instance();
    // Must come before AddStackUI, or it would close the very screen that is being opened.
    stack->CloseAllStackUI();
    SDB::UM->UIBottom->SB_Shop->Get<Toggle>()->SetOn(true);
    stack->AddStackUI(Get<UIStack>());
}

void ShopScreen::Refresh() {
    // The balance is optional, so a screen without this text skips the update.
    if (text_PCOIN) text_PCOIN->SetText(AmountLabel(SDB::dbHelper->GetPCoin()));
}

void TabbedShop::Describe(Schema<TabbedShop>& schema) {
    schema.Extends<ShopScreen>()
        .Field("tabList", &TabbedShop::tabList)
        .Field("shopList", &TabbedShop::shopList)
        .Operation("ShowShopWithIndex", &TabbedShop::ShowShopWithIndex)
        .Operation("ToggleShopTab", &TabbedShop::ToggleShopTab);
}

void TabbedShop::OnCreate() {
    tabList[0]->SetOn(true);
}

void TabbedShop::ShowShopWithIndex(int index) {
    Open();
    tabList[index]->SetOn(true);
}

void TabbedShop::ToggleShopTab(Toggle& toggle) {
    // A toggle that goes off can arrive here as well. Only the one turned on may act, or the page
    // being left would be opened again.
    if (!toggle.IsOn()) return;
    // Hidden while indexTab still names the old page. If the same tab is chosen again, its page is
    // hidden here and shown again by SetEntityList.
    shopList[indexTab]->node->Hide();
    indexTab = ToInt(toggle.node->Tag());
    shopList[indexTab]->SetEntityList();
}

void UIShopSlot::Describe(Schema<UIShopSlot>& schema) {
    schema.Extends<TabbedShop>()
        .Field("uiProb", &UIShopSlot::uiProb)
        .Field("uiProbEvent0", &UIShopSlot::uiProbEvent0)
        .Field("uiProbEvent1", &UIShopSlot::uiProbEvent1)
        .Field("text_Stack0", &UIShopSlot::text_Stack0)
        .Field("text_Stack1", &UIShopSlot::text_Stack1)
        .Field("icon_Reward0", &UIShopSlot::icon_Reward0)
        .Field("icon_Reward1", &UIShopSlot::icon_Reward1)
        .Operation("ShowSlotsPanel", &UIShopSlot::ShowSlotsPanel)
        .Operation("ShowProb", &UIShopSlot::ShowProb)
        .Operation("ShowProbEvent", &UIShopSlot::ShowProbEvent);
}

void UIShopSlot::ToggleShopTab(Toggle& toggle) {
    // The base runs first because it updates indexTab, which the check below reads.
    TabbedShop::ToggleShopTab(toggle);
    if (toggle.IsOn() && indexTab == Slots) CheckEventStack();
}

void UIShopSlot::CheckEventStack() {
    DBHelper& db = *SDB::dbHelper;
    // The flag serves as the index as well: false is machine 0 and true is machine 1. The
    // remainder drops the stacks already completed, so if a stack took 100 rolls, 230 rolls would
    // show 30. A picture is left as it is when the chart has no reward for that machine.
    for (const bool isEvent : {false, true}) {
        (isEvent ? text_Stack1 : text_Stack0)->SetText(ToText(db.GetEvent(isEvent) % UIProb::RollsPerStack));
        if (db.chartEventSlotList.HasIndex(isEvent))
            (isEvent ? icon_Reward1 : icon_Reward0)->SetPicture(Goods::IconOf(db.chartEventSlotList[isEvent].key));
    }
}

void UIShopSlot::ShowProbEvent(bool isEvent) {
    // The two nodes get opposite values, so the odds of exactly one machine are shown.
    uiProbEvent0->SetShown(!isEvent);
    uiProbEvent1->SetShown(isEvent);
}

void UIShopCredit::Describe(Schema<UIShopCredit>& schema) {
    schema.Extends<ShopScreen>()
        .Field("page", &UIShopCredit::page)
        .Operation("OpenShopCredit", &UIShopCredit::OpenShopCredit);
}
