/*
 * Lists the owned items of one tab as slots and shows the detail of the chosen one, which can be
 * sold or used. A tab change leads to SetInventory, which takes Stock, builds a slot for each
 * entry and ends in CALLBACK_RefreshItemDetail; a slot's toggle writes the choice and refreshes
 * the same detail. The choice is kept in the database helper, so the detail, the use button and
 * the sale read it back through Selected.
 */
#include "game/hub/items/UIItem.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/records/SO_Resources.h"
#include "game/core/ui/HoldToRepeat.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/PopControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/UIPopDisassemble.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/items/VoucherPanels.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/top/UITOP.h"
#include "game/shop/store/Goods.h"
#include "game/shop/store/ShopScreens.h"

REGISTER_CLASS(InventorySlot);
REGISTER_CLASS(UIItem);

namespace {

constexpr int NoItem = -1;
constexpr int VoucherRanks = 5;
constexpr int ValuePerSoldCoin = 10;

bool IsAgentPiece(int index) {
    return index >= Item::AgentPiece && index < Item::AgentPiece + Item::AgentPieceRange;
}

bool IsEquipmentVoucher(int index) {
    return index >= Item::EquipmentVoucher && index < Item::EquipmentVoucher + VoucherRanks;
}

// UseItem has to keep in step with this: an index let through here but absent there would enable
// the button and do nothing.
bool IsUsable(int index) {
    return IsEquipmentVoucher(index) || index == Item::Energy || (index >= Item::DrawKey && index <= Item::Catnip);
}

}  // namespace

void InventorySlot::Describe(Schema<InventorySlot>& schema) {
    schema.Field("itemIcon", &InventorySlot::itemIcon).Field("text_Qty", &InventorySlot::text_Qty);
}

void InventorySlot::SetItem(KVPair stock) {
    // OnValueChangedInventorySlot reads the index back from this name, so it must stay a plain
    // number.
    node->SetName(ToText(stock.key));
    itemIcon->SetPicture(Goods::IconOf(stock.key));
    text_Qty->SetText(AmountLabel(stock.value));
}

void UIItem::Describe(Schema<UIItem>& schema) {
    schema.Field("tr_Inven", &UIItem::tr_Inven)
        .Field("inventorySlot", &UIItem::inventorySlot)
        .Field("inventoryTabList", &UIItem::inventoryTabList)
        .Field("uiAgentVoucherPanel", &UIItem::uiAgentVoucherPanel)
        .Field("uiEquipVoucherPanel", &UIItem::uiEquipVoucherPanel)
        .Field("Frame_Empty", &UIItem::Frame_Empty)
        .Field("Frame_Chosen", &UIItem::Frame_Chosen)
        .Field("Frame_Unchosen", &UIItem::Frame_Unchosen)
        .Field("text_Choose", &UIItem::text_Choose)
        .Field("text_ItemName", &UIItem::text_ItemName)
        .Field("text_SellPrice", &UIItem::text_SellPrice)
        .Field("text_SellQty", &UIItem::text_SellQty)
        .Field("text_Use", &UIItem::text_Use)
        .Field("img_ItemIcon", &UIItem::img_ItemIcon)
        .Field("default_ItemIcon", &UIItem::default_ItemIcon)
        .Field("button_Minus", &UIItem::button_Minus)
        .Field("button_Plus", &UIItem::button_Plus)
        .Field("button_Use", &UIItem::button_Use)
        .Field("button_Info", &UIItem::button_Info)
        .Field("button_Sell", &UIItem::button_Sell)
        .Operation("TabControl", &UIItem::TabControl)
        .Operation("OnValueChangedInventorySlot", &UIItem::OnValueChangedInventorySlot)
        .Operation("UseItem", &UIItem::UseItem)
        .Operation("ShowInfo", &UIItem::ShowInfo)
        .Operation("OnDownStep", &UIItem::OnDownStep)
        .Operation("OnUpStep", &UIItem::OnUpStep)
        .Operation("Sell", &UIItem::Sell);
}

void UIItem::OnShow() {
    DBHelper& db = *SDB::dbHelper;
    // Turning the tabs off first makes the first tab change state even if it was on at the last
    // visit; the list is drawn from that change in TabControl, not from here.
    for (const Ref<Toggle>& tab : inventoryTabList) tab->SetOn(false);
    inventoryTabList[0]->SetOn(true);
    // Selling stays locked until the guide's shop mission has moved beyond Running.
    button_Sell->SetInteractable(db.GetMissionStatus(MissionGroup::Guide, GuideMission::Shop) > MissionState::Running);
    SDB::UM->UIBottom->SetMarkButton("INVEN", false);
    db.delegateRefreshUI.Add(this, [this] {
        // Redrawing destroys the slots and can drop the choice, so a refresh that leaves this
        // tab's stock as it was draws nothing.
        if (Stock() != listed) SetInventory();
    });
}

void UIItem::OnHide() {
    if (SDB::dbHelper) SDB::dbHelper->delegateRefreshUI.Remove(this);
}

// ---- The list

void UIItem::TabControl(Toggle& tab) {
    if (!tab.IsOn()) return;
    currentIndexSort = ToInt(tab.node->Tag());
    SetInventory();
}

List<KVPair> UIItem::Stock() const {
    DBHelper& db = *SDB::dbHelper;
    List<KVPair> stock;
    for (const std::string& key : Split(db.GetInvenIndexList(), ',')) {
        // Keys that are no number and items with a quantity of zero or less are left out, so an
        // item that is sold out disappears at the next listing.
        const int index = TryInt(key).value_or(NoItem);
        if (index == NoItem || db.GetInvenQty(index) <= 0) continue;
        if (currentIndexSort == 0 || db.dicResources.At(index)->type == currentIndexSort)
            stock.push_back({index, db.GetInvenQty(index)});
    }
    std::ranges::sort(stock, std::greater(), &KVPair::key);
    return stock;
}

// A choice that was made among the old slots goes with them. One from an earlier visit stays until a slot is chosen.
void UIItem::ResetInvenSlot() {
    if (!lastSelectedToggle) return;
    lastSelectedToggle->SetOn(false);
    lastSelectedToggle = {};
    Select(NoItem);
}

void UIItem::SetInventory() {
    // Must come before the slots are destroyed, as it turns off the toggle of one of them.
    ResetInvenSlot();
    for (Node* slot : tr_Inven->Children()) slot->Hide();
    tr_Inven->DestroyChildren();
    listed = Stock();
    for (const KVPair stock : listed) {
        const Ref<Node> slot = inventorySlot.Create(tr_Inven);
        slot->Get<InventorySlot>()->SetItem(stock);
        slot->Get<Toggle>()->SetGroup(tr_Inven->Get<ToggleGroup>());
    }
    Frame_Empty->SetShown(listed.empty());
    CALLBACK_RefreshItemDetail();
}

void UIItem::OnValueChangedInventorySlot(Toggle& slot) {
    if (slot.IsOn()) lastSelectedToggle = Ref(&slot);
    // A slot that goes off clears the choice. When another slot takes over, its own report has to
    // come last for its index to stay.
    Select(slot.IsOn() ? ToInt(slot.node->Name()) : NoItem);
    CALLBACK_RefreshItemDetail();
}

// ---- The chosen item

int UIItem::Selected() {
    // The preference is text; one that doesn't parse counts as no choice, as does a stored -1.
    return TryInt(SDB::dbHelper->GetSelectedItemIndexPP()).value_or(NoItem);
}

void UIItem::Select(int index) {
    SDB::dbHelper->SetSelectedItemIndexPP(ToText(index));
}

void UIItem::CALLBACK_RefreshItemDetail() {
    const bool isChosen = Selected() != NoItem;
    button_Info->node->SetShown(isChosen);
    button_Sell->node->SetShown(isChosen);
    button_Minus->SetInteractable(isChosen);
    button_Plus->SetInteractable(isChosen);
    text_ItemName->SetText(isChosen ? SDB::GetItemTitle(Selected()) : "");
    img_ItemIcon->SetPicture(isChosen ? Goods::IconOf(Selected()) : default_ItemIcon);
    // Each refresh puts the sale back to one piece, or to zero while nothing is chosen.
    SetSellQty(isChosen ? 1 : 0);
    CheckUsableItem();
    Frame_Chosen->SetShown(isChosen);
    Frame_Unchosen->SetShown(!isChosen);
    text_Choose->SetShown(!listed.empty());
}

void UIItem::CheckUsableItem() {
    const int index = Selected();
    button_Use->SetInteractable(IsAgentPiece(index) || IsUsable(index));
    text_Use->SetText(IsAgentPiece(index) ? SDB::GetLang("DISASSEMBLE")
                      : IsUsable(index)   ? SDB::GetLang("USE")
                                          : "N / A");
}

void UIItem::UseItem() {
    UIManager& screens = *SDB::UM;
    const int index = Selected();
    if (IsAgentPiece(index)) return screens.UI_PopDisassemble->ShowPopDisassemble(index, *this);
    if (IsEquipmentVoucher(index)) return uiEquipVoucherPanel->ShowEquipVoucherPanel(index - Item::EquipmentVoucher);
    switch (index) {
        case Item::Energy: screens.UITop->CheckEnergyItem(); break;
        case Item::DrawKey: screens.uiShopSlot->ShowShopWithIndex(UIShopSlot::Codex); break;
        case Item::AgentVoucher: uiAgentVoucherPanel->Show(); break;
        case Item::DataPiece: screens.uiShopGeneral->ShowShopWithIndex(UIShopGeneral::DataPieces); break;
        case Item::Catnip: screens.uiShopGeneral->ShowShopWithIndex(UIShopGeneral::Catnip); break;
        // Both tickets share this branch: the conditional picks which of the two flags is set, and
        // the guide effect then points to the battle button.
        case Item::TrainingTicket:
        case Item::EventTicket:
            (index == Item::TrainingTicket ? SDB::isGuideTraining : SDB::isGuideEvent) = true;
            screens.UIBottom->ShowBottomGuideFX("BATTLE");
            break;
        default: break;
    }
}

void UIItem::ShowInfo() {
    if (Selected() != NoItem) SDB::UM->UI_Resources->ShowResourcesInfo(Selected());
}

// ---- Selling

int UIItem::GetSellPrice(int index) {
    // Integer division rounds down for each piece, before the quantity is multiplied: a value of
    // 95 sells at 9, so three bring 27, and a value from 0 to 9 brings nothing.
    return SDB::dbHelper->dicResources.At(index)->value_Coin / ValuePerSoldCoin;
}

void UIItem::SetSellQty(int qty) {
    sellQty = qty;
    text_SellQty->SetText(ToText(qty));
    // With nothing chosen the quantity is 0, which keeps -1 from being looked up as an item.
    text_SellPrice->SetText(ToText(qty > 0 ? qty * GetSellPrice(Selected()) : 0));
}

void UIItem::OnDownStep(int step) {
    RestartRoutine("R_Step", R_HoldToRepeat([this, step] {
                       const int qty = sellQty + step;
                       // The quantity stays between 1 and what is owned: with 3 owned and 3 set, a
                       // step of 1 would reach 4, so it is left at 3. The stock is read anew at
                       // each step.
                       if (qty < 1 || qty > SDB::dbHelper->GetInvenQty(Selected())) return false;
                       SetSellQty(qty);
                       return true;
                   }));
}

void UIItem::Sell() {
    if (Selected() != NoItem) SDB::POP->Ask(SDB::GetLang("NOTI_CHECK"), [self = Ref(this)] { self->Sell_OK(); });
}

void UIItem::Sell_OK() {
    // Item and quantity are taken once, when the trade is asked for, so that the price and the
    // payment speak of the same sale.
    SDB::dbHelper->Trade(this, [sold = KVPair{Selected(), sellQty}](Tables&) {
        // The coins are granted before the payment, which is why the stock is compared with the
        // quantity first.
        if (sold.key == NoItem || SDB::dbHelper->GetInvenQty(sold.key) < sold.value) return false;
        Goods::Grant({Item::Coin, sold.value * GetSellPrice(sold.key)});
        return Goods::Pay(sold);
    });
}
