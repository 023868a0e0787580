#pragma once

#include "base/DateTime.h"
#include "game/core/ui/UI.h"

class AccountLevel;
class Image;
class StackButton;
class Text;

// The hub's top bar: the account, the balances, the mail and settings buttons, and the energy, which regenerates only
// here (UITOPEnergy.cpp).
class UITOP : public UI {
public:
    static void Describe(Schema<UITOP>& schema);

    void RefreshTopUI();
    void SetMoney();
    void SetCoinText();
    void SetCreditText();
    void SetEnergy();
    void SetMarkMessage(bool isOn);
    void SetMarkSetting(bool isOn);
    void HideToggles() { SetTogglesShown(false); }
    void ShowToggles() { SetTogglesShown(true); }

    void OnClickTopAccount() { UIPopAccount->Show(); }
    void OpenCommunityNotice();
    // These do nothing until the shop is unlocked.
    void OpenShopCoin() { OpenShop(onShopCoin); }
    void OpenShopCredit() { OpenShop(onShopCredit); }
    void OpenShopSlot() { OpenShop(onShopSlot); }

    // Offers an energy item, or else the purchase.
    void CheckEnergyItem();
    Task<> BuyEnergy();
    Task<> UseEnergyItem();

    Ref<Node> ACCOUNT, ENERGY, COIN, CREDIT;

private:
    void OnStart() override;
    void SetAccountFrame();
    static void OpenShop(const Event& page);
    void SetTogglesShown(bool isShown);

    Task<> CalcEnergy();
    Task<> StampEnergyTime();
    Task<> SaveStamp(DateTime time);
    Task<> Regenerate();
    void SetCountDown(int seconds);
    Task<> Refill(std::string paidFrom, std::function<bool()> pay);

    Ref<Node> UIPopAccount;
    Ref<Image> Img_FrameIcon;
    Ref<Node> B_Notice;
    Ref<StackButton> toggle_Message, toggle_Setting;
    Ref<Text> text_Nick, text_Coin, text_Credit, text_Energy, text_EnergyTime;
    Ref<AccountLevel> level;
    Event onShopCoin, onShopCredit, onShopSlot;  // open the shop's pages
    int timeCounter = 0;                         // the seconds shown until the next point
    bool isFull = false;
    bool needsStamp = false;  // the energy has left its maximum, and that moment is not stored yet
};
