// The two paid steps of the equipment screen: developing a tier and upgrading its grade.
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/PopControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/widgets/FXTwinkle.h"
#include "game/shop/agents/CharacterEquipment.h"
#include "game/shop/agents/Prices.h"

namespace {

// The refusals are joined into one text, so those with others after them end in a line break. An
// empty text means that nothing stands in the way.
std::string Refusal(bool applies, const char* key, const char* ending = "\n") {
    return applies ? SDB::GetLang(key) + ending : "";
}

// Shows the refusals, if there are any.
bool IsAllowed(const std::string& refusals) {
    if (!refusals.empty())
        SDB::POP->Pop({.str_Title = SDB::GetLang("NOTI_TITLE"), .str_Desc = refusals, .UA_CANCEL = PopControl::Empty});
    return refusals.empty();
}

Tables TablesOf(int agent) {
    return {Table::MONEY, Table::INVEN, Table::AgentInfo(agent), Table::AgentEquip(agent)};
}

}  // namespace

std::string CharacterEquipment::CheckDevelopment() const {
    DBHelper& data = *SDB::dbHelper;
    const int key = SelectedKey();
    // key - 1 is the tier below, which must have reached its top grade before this one can be
    // developed.
    return Refusal(characterRank < RecordOf(key).indexMinRank, "NEED_RANK") +
           Refusal(data.GetEquipmentGrade(key - 1) < RecordOf(key - 1).indexMaxGrade, "NEED_UP") +
           Refusal(!data.CheckResources(RecordOf(key).ResourcesDev), "NEED_MORE", "");
}

std::string CharacterEquipment::CheckUpgrade() const {
    const SO_Equipment& record = RecordOf(SelectedKey());
    const int grade = SDB::dbHelper->GetEquipmentGrade(SelectedKey());
    // The next grade needs a rank of the same number: from grade 2 of 5 it takes rank 3. The cap
    // keeps a piece at grade 5 from asking for rank 6.
    return Refusal(characterRank < std::min(grade + 1, record.indexMaxGrade), "NEED_RANK") +
           Refusal(grade >= record.indexMaxGrade, "MAXUP") +
           Refusal(!SDB::dbHelper->CheckResources(record.GetResourcesUp(grade)), "NEED_MORE", "");
}

// Whether the step may go ahead: the tables are fresh, and the selected piece is still what it was at the tap.
Task<bool> CharacterEquipment::LoadTables() {
    DBHelper& data = *SDB::dbHelper;
    // Key and status are noted before the first wait, because the selection can change while the
    // tables are saved and loaded.
    const int key = SelectedKey();
    const int status = data.GetEquipmentStatus(key);
    // The load would put the stored row over what was chosen here.
    if (std::exchange(indexDirty, 0) > 0 && !co_await data.SaveOrReport({Table::AgentEquip(agent)})) co_return false;
    if (!co_await data.LoadOrReport(TablesOf(agent))) co_return false;
    const bool isSamePiece = data.GetSelectedAgentIndex() == agent && SelectedKey() == key;
    co_return (isSamePiece && data.GetEquipmentStatus(key) == status);
}

Task<> CharacterEquipment::Development() {
    if (!co_await LoadTables() || !IsAllowed(CheckDevelopment())) co_return;
    DBHelper& data = *SDB::dbHelper;
    const int key = SelectedKey();
    // CheckDevelopment has just found the price covered and nothing is awaited in between, so the
    // result needs no second look.
    PayOrRefuse(RecordOf(key).ResourcesDev);
    data.SetEquipmentStatus(key, EquipStatus::Developed);
    data.SetEquipmentStatus(key + 1, EquipStatus::Developable);
    data.SetEquippedKey(slotEquippedIndex, slotEquipListIndex);
    co_await SaveAndRefresh(FXTwinkle::EquipDevelop);
}

Task<> CharacterEquipment::Upgrade() {
    if (!co_await LoadTables() || !IsAllowed(CheckUpgrade())) co_return;
    DBHelper& data = *SDB::dbHelper;
    const int key = SelectedKey();
    // The price goes by the current grade, so it has to be paid before the status is raised.
    PayOrRefuse(RecordOf(key).GetResourcesUp(data.GetEquipmentGrade(key)));
    data.SetEquipmentStatus(key, data.GetEquipmentStatus(key) + 1);
    co_await SaveAndRefresh(FXTwinkle::EquipUpgrade);
    // Comes after SaveAndRefresh, which selects a tier through EquipmentList. If the step were
    // ChooseTier by then, that selection would pass for the player's tap.
    AdvanceGuide(GuideStep::Upgrade, GuideStep::ChooseTier, Pointer::NextTier, tierCells[1].toggle->node);
}

Task<> CharacterEquipment::SaveAndRefresh(int indexTwinkle) {
    co_await SDB::dbHelper->SaveOrReport(TablesOf(agent));
    // The screen may have been left during the save, and then there is nothing to redraw.
    if (!IsActive()) co_return;
    for (const Cell* cell : {&slotCells[slotEquippedIndex], &tierCells[slotEquipListIndex]})
        cell->star->node->GetInChildren<FXTwinkle>(Hidden::Include)->StartTwinkle(indexTwinkle);
    // Switches the worn tier on again, which also brings the price, the details and the figure up
    // to date.
    SetEquipmentList(slotEquippedIndex);
    for (int slot = 0; slot < slotCells.Count(); ++slot) CheckEquipSlotMark(slot);
}
