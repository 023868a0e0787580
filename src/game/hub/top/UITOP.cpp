/*
 * Draws the top bar from the data that dbHelper holds. Two things keep it current: a repeating
 * call to CalcEnergy, and delegateRefreshUI, which redraws the balances, the account and the
 * energy together. The smaller setters let a caller redraw one part alone. The three shop buttons
 * share one gate, OpenShop, and differ only in the event that they fire.
 */
#include "game/hub/top/UITOP.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Platform.h"
#include "game/core/ui/StackButton.h"
#include "game/core/ui/WebViewManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/account/AccountLevel.h"
#include "game/hub/lobby/UIBOTTOM.h"

REGISTER_CLASS(UITOP);

void UITOP::Describe(Schema<UITOP>& schema) {
    schema.Extends<UI>()
        .Field("UIPopAccount", &UITOP::UIPopAccount)
        .Field("ACCOUNT", &UITOP::ACCOUNT)
        .Field("ENERGY", &UITOP::ENERGY)
        .Field("COIN", &UITOP::COIN)
        .Field("CREDIT", &UITOP::CREDIT)
        .Field("Img_FrameIcon", &UITOP::Img_FrameIcon)
        .Field("B_Notice", &UITOP::B_Notice)
        .Field("toggle_Message", &UITOP::toggle_Message)
        .Field("toggle_Setting", &UITOP::toggle_Setting)
        .Field("text_Nick", &UITOP::text_Nick)
        .Field("level", &UITOP::level)
        .Field("text_Coin", &UITOP::text_Coin)
        .Field("text_Credit", &UITOP::text_Credit)
        .Field("text_Energy", &UITOP::text_Energy)
        .Field("text_EnergyTime", &UITOP::text_EnergyTime)
        .Field("on-shop-coin", &UITOP::onShopCoin)
        .Field("on-shop-credit", &UITOP::onShopCredit)
        .Field("on-shop-slot", &UITOP::onShopSlot)
        .Operation("SetMarkSetting", &UITOP::SetMarkSetting)
        .Operation("OnClickTopAccount", &UITOP::OnClickTopAccount)
        .Operation("OpenCommunityNotice", &UITOP::OpenCommunityNotice)
        .Operation("OpenShopCoin", &UITOP::OpenShopCoin)
        .Operation("OpenShopCredit", &UITOP::OpenShopCredit)
        .Operation("OpenShopSlot", &UITOP::OpenShopSlot)
        .Operation("CheckEnergyItem", &UITOP::CheckEnergyItem);
}

void UITOP::OnStart() {
    // The calls are a second apart, which is the step by which CalcEnergy lowers its countdown.
    CallRepeating("CalcEnergy", 0, 1, [this] { CalcEnergy(); });
    // Refill fires this delegate after a payment, which is how the new balance and energy reach
    // the bar.
    SDB::dbHelper->delegateRefreshUI.Add(this, [this] { RefreshTopUI(); });
    // The delegate tells only of later changes, so the first drawing is done here.
    RefreshTopUI();
}

void UITOP::RefreshTopUI() {
    SetMoney();
    SetAccountFrame();
    SetEnergy();
}

void UITOP::SetMoney() {
    SetCoinText();
    SetCreditText();
}

void UITOP::SetCoinText() {
    text_Coin->SetText(ToText(SDB::dbHelper->GetCoin()));
}

void UITOP::SetCreditText() {
    text_Credit->SetText(ToText(SDB::dbHelper->GetCredit()));
}

void UITOP::SetAccountFrame() {
    DBHelper& db = *SDB::dbHelper;
    text_Nick->SetText(SDB::nick);
    level->Refresh();
    // The stored frame number is an index into badgeIcon; an account without one gets the default,
    // 0.
    Img_FrameIcon->SetPicture(db.badgeIcon[db.LoadDBtoInt(Table::USER, "FRAME", "0")]);
}

void UITOP::SetMarkMessage(bool isOn) {
    toggle_Message->SetMark(isOn);
}

void UITOP::SetMarkSetting(bool isOn) {
    toggle_Setting->SetMark(isOn);
}

// Affects the three buttons only; the balances, the energy and the account stay as they are.
void UITOP::SetTogglesShown(bool isShown) {
    B_Notice->SetShown(isShown);
    toggle_Message->node->SetShown(isShown);
    toggle_Setting->node->SetShown(isShown);
}

void UITOP::OpenCommunityNotice() {
    SDB::UM->frame_WebView->ShowWebView(Platform::Get().settings.Get("pages.notices"));
}

void UITOP::OpenShop(const Event& page) {
    // The shop counts as unlocked while the bottom bar's shop button can be pressed, so that
    // button alone holds the rule. Otherwise the press is dropped without a message.
    if (SDB::UM->UIBottom->SB_Shop->Get<Control>()->IsInteractable()) page.Fire();
}
