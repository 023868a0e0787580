/*
 * Lets the player choose how many pieces of one item to break down, and trades them for another at
 * that item's rate. ShowPopDisassemble sets the item, the result and the rate, Choose keeps the
 * quantity and its two labels in step, and OnApplay makes the trade and lists the inventory anew
 * once it is saved.
 */
#include "game/hub/items/UIPopDisassemble.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/SO_Resources.h"
#include "game/core/ui/HoldToRepeat.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/items/UIItem.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(UIPopDisassemble);

void UIPopDisassemble::Describe(Schema<UIPopDisassemble>& schema) {
    schema.Field("Img_InvenIcon", &UIPopDisassemble::Img_InvenIcon)
        .Field("Img_ResultIcon", &UIPopDisassemble::Img_ResultIcon)
        .Field("text_InvenQty", &UIPopDisassemble::text_InvenQty)
        .Field("text_ResultQty", &UIPopDisassemble::text_ResultQty)
        .Operation("OnDownPlusEXP", &UIPopDisassemble::OnDownPlusEXP)
        .Operation("OnUpPlusEXP", &UIPopDisassemble::OnUpPlusEXP)
        .Operation("OnMax", &UIPopDisassemble::OnMax)
        .Operation("OnApplay", &UIPopDisassemble::OnApplay);
}

void UIPopDisassemble::ShowPopDisassemble(int index, UIItem& screen) {
    constexpr int AfterAgentPieces = Item::AgentPiece + Item::AgentPieceRange;
    node->Show();
    uiItem = Ref(&screen);
    itemIndex = index;
    // UIItem sends only indexes of agent pieces, which give data pieces; an index past their range
    // gives catnip.
    resultItemIndex = index < AfterAgentPieces ? Item::DataPiece : Item::Catnip;
    exRate = SDB::dbHelper->dicResources.At(index)->Piece_Disassemble;
    Img_InvenIcon->SetPicture(Goods::IconOf(itemIndex));
    Img_ResultIcon->SetPicture(Goods::IconOf(resultItemIndex));
    // Comes last, since the labels need the item and its rate.
    Choose(0);
}

int UIPopDisassemble::InStock() const {
    return SDB::dbHelper->GetInvenQty(itemIndex);
}

// The quantity is not limited here; the callers keep it from 0 to the stock. At a rate of 5,
// choosing 3 shows 15.
void UIPopDisassemble::Choose(int qty) {
    tempUseQty = qty;
    text_InvenQty->SetText(OutOfLabel(qty, InStock()));
    text_ResultQty->SetText(AmountLabel(qty * exRate));
}

void UIPopDisassemble::OnDownPlusEXP() {
    RestartRoutine("R_Plus", R_HoldToRepeat([this] {
                       if (tempUseQty >= InStock()) return false;
                       Choose(tempUseQty + 1);
                       return true;
                   }));
}

Task<> UIPopDisassemble::OnApplay() {
    if (tempUseQty == 0) co_return OnClose();
    const DBHelper::Traded traded = co_await SDB::dbHelper->Trade(this, [this, qty = tempUseQty](Tables&) {
        // Checked before the grant, since the payment comes after it.
        if (InStock() < qty) {
            SDB::SP->AddSPanel("!!! CHEATER !!!");
            return false;
        }
        Goods::Grant({resultItemIndex, qty * exRate});
        return Goods::Pay({itemIndex, qty});
    });
    // Unsaved, the panel stays open behind the pop-up that offers to send the save again.
    if (traded == DBHelper::Traded::Unsaved) SDB::SP->AddSPanel(SDB::GetLang("NOTI_NETWORK_ERROR"));
    // A refused trade also ends here, with the panel still open and the quantity kept.
    if (traded != DBHelper::Traded::Saved) co_return;
    if (uiItem) uiItem->SetInventory();
    OnClose();
}
