/*
 * Shows one tab of the older shop at a time and fills that tab's entries from the chart. OnShow
 * switches on the toggle of the stored tab, TabControl turns a toggle into indexTab and shows its
 * scroll view, and RefreshAllEntity redraws whatever is then open. The same indexTab picks the
 * toggle, the view and the chart's rows, so all three have to keep one order.
 */
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/shop/legacy/Entity_Shop_Old.h"
#include "game/shop/store/Goods.h"
#include "game/shop/store/UIShop.h"

namespace {

// The older, all-in-one shop: one scroll view for each tab of the chart. It restocks the catnip store as the newer
// page does. No player's scene holds it.
class UIShop_Old : public UIShop_Catnip {
public:
    static void Describe(Schema<UIShop_Old>& schema) {
        schema.Extends<UIShop_Catnip>()
            .Field("shopTabList", &UIShop_Old::shopTabList)
            .Field("shopSVList", &UIShop_Old::shopSVList)
            .Field("text_DataPiece", &UIShop_Old::text_DataPiece)
            .Field("text_Stack0", &UIShop_Old::text_Stack0)
            .Field("text_Stack1", &UIShop_Old::text_Stack1)
            .Field("uiProb", &UIShop_Old::uiProb)
            .Field("uiProbEvent0", &UIShop_Old::uiProbEvent0)
            .Field("uiProbEvent1", &UIShop_Old::uiProbEvent1)
            .Field("uiAgentVoucherPanel", &UIShop_Old::uiAgentVoucherPanel)
            .Operation("TabControl", &UIShop_Old::TabControl)
            .Operation("SetEventPanel", &UIShop_Old::CheckEventStack)
            .Operation("ShowSlotsPanel", &UIShop_Old::ShowSlotsPanel)
            .Operation("ShowProb", &UIShop_Old::ShowProb)
            .Operation("ShowProbEvent", &UIShop_Old::ShowProbEvent)
            .Operation("ShowAgentVoucherPanel", &UIShop_Old::ShowAgentVoucherPanel);
    }

private:
    void OnShow() override {
        UIShop::OnShow();
        SDB::UM->UIBottom->SetMarkButton("SHOP", false);
        // Every tab goes off first, so the stored one really changes state when it is switched on,
        // even if it was left on when the page was last hidden.
        for (const Ref<Toggle>& tab : shopTabList) tab->SetOn(false);
        shopTabList[indexTab]->SetOn(true);
    }

    void TabControl(Toggle& toggle) {
        static const List<std::string> TabNames = {"Toggle_CODEX",     "Toggle_CREDIT", "Toggle_COIN",
                                                   "Toggle_MISSION",   "Toggle_EVENT",  "Toggle_PACKAGE",
                                                   "Toggle_DATAPIECE", "Toggle_CATNIP"};
        if (!toggle.IsOn()) return;
        // The position of the name is the tab's number, so the names have to follow the order of
        // ShopTab: "Toggle_COIN" gives 2. A name that is not listed falls back to tab 0.
        indexTab = std::max(TabNames.IndexOf(toggle.node->Name()), 0);
        for (int tab = 0; tab < shopSVList.Count(); ++tab) shopSVList[tab]->SetShown(tab == indexTab);
        RefreshAllEntity();
    }

    void Refresh() override { RefreshAllEntity(); }

    void RefreshAllEntity() {
        DBHelper& db = *SDB::dbHelper;
        if (indexTab == ShopTab::Credit) return;
        // The restocking comes before the loop below, which reads the store's slots through
        // GetCatnipStoreValue.
        if (indexTab == ShopTab::Catnip) UIShop_Catnip::SetEntityList();
        if (indexTab == ShopTab::Event) CheckEventStack();
        text_DataPiece->SetText(AmountLabel(db.GetInvenQty(Item::DataPiece)));
        text_CatnipQty->SetText(AmountLabel(db.GetInvenQty(Item::Catnip)));

        const List<Row>& rows = db.chartShopList[indexTab];
        const List<Ref<Entity_Shop_Old>> cList = shopSVList[indexTab]->GetAllInChildren<Entity_Shop_Old>();
        for (int index = 0; index < cList.Count(); ++index) {
            // A catnip entry shows the row that its slot was stocked with, while on other tabs the
            // entry's position is the row: with a stored value of 7, entry 0 shows row 7 instead
            // of row 0. An entry whose row the chart lacks keeps its former content.
            const int row = indexTab == ShopTab::Catnip ? db.GetCatnipStoreValue(index) : index;
            if (rows.HasIndex(row)) cList[index]->SetEntityShop(rows[row], indexTab);
        }
    }

    void CheckEventStack() {
        for (const bool isEvent : {false, true}) {
            // Only the rolls since the last full stack are shown: with stacks of 10, a count of 23
            // reads as 3.
            const int rolls = SDB::dbHelper->GetEvent(isEvent) % UIProb::RollsPerStack;
            (isEvent ? text_Stack1 : text_Stack0)->SetText(ToText(rolls) + SDB::GetLang("EVENT_C"));
        }
    }

    void ShowSlotsPanel(Ref<Node> panel) { panel->Show(); }
    void ShowProb() { uiProb->Show(); }
    void ShowAgentVoucherPanel() { uiAgentVoucherPanel->Show(); }
    void ShowProbEvent(bool isEvent) {
        uiProbEvent0->SetShown(!isEvent);
        uiProbEvent1->SetShown(isEvent);
    }

    List<Ref<Toggle>> shopTabList;
    List<Ref<Node>> shopSVList;
    Ref<Text> text_DataPiece, text_Stack0, text_Stack1;
    Ref<Node> uiProb, uiProbEvent0, uiProbEvent1, uiAgentVoucherPanel;
    int indexTab = 0;
};
REGISTER_CLASS(UIShop_Old);

}  // namespace
