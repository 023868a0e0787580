#pragma once

#include "engine/scene/Component.h"
#include "game/core/records/KVPair.h"

class Button;
class Image;
class Text;
class Toggle;
class UIEquipVoucherPanel;

// One kind of item in the inventory. Its node is named by the item's index.
class InventorySlot : public Component {
public:
    static void Describe(Schema<InventorySlot>& schema);

    void SetItem(KVPair stock);

private:
    Ref<Image> itemIcon;
    Ref<Text> text_Qty;
};

// The inventory: lists the items by kind, sells the chosen one, and sends a usable one to where it is used. The choice
// is a preference of the device, so it outlasts the screen.
class UIItem : public Component {
public:
    static void Describe(Schema<UIItem>& schema);

    // Lists the current tab anew.
    void SetInventory();

private:
    void OnShow() override;
    void OnHide() override;

    void TabControl(Toggle& tab);
    // Of the current tab, the highest index first.
    List<KVPair> Stock() const;
    void ResetInvenSlot();
    void OnValueChangedInventorySlot(Toggle& slot);

    // -1 for none.
    static int Selected();
    static void Select(int index);
    void CALLBACK_RefreshItemDetail();
    void CheckUsableItem();
    void UseItem();
    void ShowInfo();

    static int GetSellPrice(int index);
    void SetSellQty(int qty);
    // Held, the plus and minus buttons repeat.
    void OnDownStep(int step);
    void OnUpStep() { StopRoutine("R_Step"); }
    void Sell();
    void Sell_OK();

    Ref<Node> tr_Inven;  // has the slots' toggle group
    Template inventorySlot;
    List<Ref<Toggle>> inventoryTabList;  // a tab's tag is the type that it shows, or 0 for all
    Ref<Node> uiAgentVoucherPanel, Frame_Empty;
    // The detail of the chosen item, and what stands in its place while none is chosen.
    Ref<Node> Frame_Chosen, Frame_Unchosen, text_Choose;
    Ref<UIEquipVoucherPanel> uiEquipVoucherPanel;
    Ref<Text> text_ItemName, text_SellPrice, text_SellQty, text_Use;
    Ref<Image> img_ItemIcon;
    Picture default_ItemIcon;
    Ref<Button> button_Minus, button_Plus, button_Use, button_Info, button_Sell;
    Ref<Toggle> lastSelectedToggle;

    int currentIndexSort = 0;
    List<KVPair> listed;
    int sellQty = 0;
};
