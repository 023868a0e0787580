// The items in stock.
#include "game/core/Platform.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"

namespace {

// Written to INDEXLIST in place of an empty list, and GetInvenIndexList turns it back into an
// empty text. It also answers for a selection that was not saved yet.
constexpr const char* NoItem = "-1";
constexpr const char* SelectedItemKey = "INVEN_SELECTED_ITEM_INDEX";

}  // namespace

int DBHelper::GetInvenQty(const std::string& key) {
    return LoadDBtoInt(Table::INVEN, "R" + key, "0");
}

// The check comes before the first save, so a refused change leaves both the quantity and the
// index list alone: 3 in stock and a delta of -5 give -2, a notice and false.
bool DBHelper::UpdateItemQty(int index, int deltaQty, bool isNoti) {
    const int qty = GetInvenQty(index) + deltaQty;
    if (qty < 0) {
        Feedback::Refuse(SDB::GetLang("NEED_ITEM"));
        return false;
    }
    if (deltaQty > 0 && isNoti) Feedback::Gain(CountedLabel(SDB::GetItemTitle(index), deltaQty), false);
    SaveDB(Table::INVEN, "R" + ToText(index), qty);
    if (CheckIsAgentRankup(index - Item::AgentPiece)) Feedback::MarkBottomButton("AGENT");
    RefreshInvenIndexList(index, qty);
    return true;
}

// Keeps INDEXLIST in step with the quantity: with "3,7" stored, a quantity of 0 for item 7 leaves
// "3", while a further gain of item 3 adds no duplicate.
void DBHelper::RefreshInvenIndexList(int index, int qty) {
    List<std::string> indices = Split(GetInvenIndexList(), ',');
    if (qty <= 0)
        std::erase(indices, ToText(index));
    else if (!indices.Contains(ToText(index)))
        indices.push_back(ToText(index));
    SaveDB(Table::INVEN, "INDEXLIST", indices.empty() ? NoItem : Join(indices, ","));
}

std::string DBHelper::GetInvenIndexList() {
    const std::string list = LoadDB(Table::INVEN, "INDEXLIST", "");
    return list == NoItem ? "" : list;
}

std::string DBHelper::GetSelectedItemIndexPP() {
    return Platform::Get().preferences.GetText(SelectedItemKey, NoItem);
}

void DBHelper::SetSelectedItemIndexPP(const std::string& key) {
    Platform::Get().preferences.SetText(SelectedItemKey, key);
    Platform::Get().preferences.Save();
}
