/*
 * Runs the equipment screen by letting toggles set each other off. OnShow fills the slot cells and
 * switches one slot on; that reaches Equipment, which lists the slot's tiers and switches on the
 * worn one, and that reaches EquipmentList, which wears, prices and describes the selection.
 * slotEquippedIndex and slotEquipListIndex carry the selection between these steps, and
 * SelectedKey joins them with agent, so they must be set before the key is read. First sight of a
 * piece and a change of what is worn only raise indexDirty, and OnHide saves when it is above
 * zero.
 */
#include "game/shop/agents/CharacterEquipment.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/actor/EquipmentControl.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/MissionIds.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/run/GameManager.h"
#include "game/shop/agents/Entity_Resource.h"
#include "game/shop/agents/Prices.h"

REGISTER_CLASS(CharacterEquipment);

namespace {

constexpr const char* FullyUpgraded = "MAXIUM UPGRADE";

std::string GetEquipmentTitle(const SO_Equipment& record) {
    const std::string title = SDB::GetLang(record.Title);
    if (record.equipmentType == SO_Equipment::EquipmentType::Weapon) return title;
    return title + " : " + SDB::GetLang("EQ" + ToText(static_cast<int>(record.equipmentType)));
}

// An Arms value is shown as it is and others are multiplied by 100, so 0.25 and an Arms value of
// 25 both mean 25 percent. grade must be an index of valueList.
std::string ValueText(const SO_Equipment& record, int grade) {
    const bool isPercentAlready = record.equipmentType == SO_Equipment::EquipmentType::Arms;
    return "+" + ToText(record.valueList[grade] * (isPercentAlready ? 1 : 100)) + "%";
}

// Takes the agent by value and touches no member of the screen, so the save can go on after the
// screen is hidden. The refresh waits for the save to finish.
Task<> SaveWornEquipment(DBHelper& data, int agent) {
    co_await data.SaveTableOrReport(Table::AgentEquip(agent));
    data.delegateRefreshUI.Fire();
}

}  // namespace

void CharacterEquipment::Cell::Describe(Schema<Cell>& schema) {
    schema.Field("toggle", &Cell::toggle)
        .Field("icon", &Cell::icon)
        .Field("star", &Cell::star)
        .Field("mark", &Cell::mark);
}

void CharacterEquipment::Offer::Describe(Schema<Offer>& schema) {
    schema.Field("panel", &Offer::panel)
        .Field("slots", &Offer::slots)
        .Field("button", &Offer::button)
        .Field("mark", &Offer::mark);
}

void CharacterEquipment::Offer::Show(const List<ResourcesData>& price) const {
    ShowPrice(slots, price);
    // ShowPrice leaves the slots beyond the price alone. With four slots and two entries, slots 2
    // and 3 would still show the price of the piece selected before.
    for (int index = price.Count(); index < slots.Count(); ++index) slots[index]->SetEntity(0, 0, true);
    mark->SetShown(std::ranges::all_of(price, [](const ResourcesData& entry) {
        return entry.GetQty() > 0 && SDB::dbHelper->CheckResource(entry.index, entry.GetQty());
    }));
}

void CharacterEquipment::Describe(Schema<CharacterEquipment>& schema) {
    schema.Extends<UI>()
        .Field("slotCells", &CharacterEquipment::slotCells)
        .Field("tierCells", &CharacterEquipment::tierCells)
        .Field("starLists", &CharacterEquipment::starLists)
        .Field("img_Profile", &CharacterEquipment::img_Profile)
        .Field("img_Figure", &CharacterEquipment::img_Figure)
        .Field("text_Name", &CharacterEquipment::text_Name)
        .Field("text_Grade", &CharacterEquipment::text_Grade)
        .Field("label_Value", &CharacterEquipment::label_Value)
        .Field("text_Value", &CharacterEquipment::text_Value)
        .Field("text_NextGrade", &CharacterEquipment::text_NextGrade)
        .Field("label_NextValue", &CharacterEquipment::label_NextValue)
        .Field("text_NextValue", &CharacterEquipment::text_NextValue)
        .Field("development", &CharacterEquipment::development)
        .Field("upgrade", &CharacterEquipment::upgrade)
        .Operation("Equipment", &CharacterEquipment::Equipment)
        .Operation("EquipmentList", &CharacterEquipment::EquipmentList)
        .Operation("Development", &CharacterEquipment::Development)
        .Operation("Upgrade", &CharacterEquipment::Upgrade);
}

const SO_Equipment& CharacterEquipment::RecordOf(int key) {
    return *SDB::dbHelper->dicEquipment[key];
}

void CharacterEquipment::OnShow() {
    agent = SDB::dbHelper->GetSelectedAgentIndex();
    characterRank = SDB::dbHelper->GetSelectedAgentRANK();
    indexDirty = 0;
    // InitCharacterEquipment switches a slot's toggle on, which runs AdvanceGuide. The step is
    // therefore cleared before it and set to ChooseSlot only after it, or the screen's own change
    // would pass for the player's tap.
    guideStep = GuideStep::None;
    InitCharacterEquipment();
    if (PointIfDue({GuideMission::Weapon}, Pointer::WeaponSlot, slotCells[EquipSlot::Weapon].toggle->node))
        guideStep = GuideStep::ChooseSlot;
    PointIfDue({GuideMission::Armour}, Pointer::HeadSlot, slotCells[EquipSlot::Head].toggle->node);
}

void CharacterEquipment::OnHide() {
    if (indexDirty > 0) SaveWornEquipment(*SDB::dbHelper, agent);
}

void CharacterEquipment::InitCharacterEquipment() {
    img_Profile->SetPicture(SDB::dbHelper->GetCurrentProfile());
    for (int slot = 0; slot < slotCells.Count(); ++slot) {
        // All slots go off first, so that switching the shown one on below is a change and runs
        // Equipment even if it was on already.
        slotCells[slot].toggle->SetOn(false);
        ShowInCell(slotCells[slot], slot, DBHelper::GetEquippedRank(SDB::dbHelper->GetEquippedKey(slot)));
        CheckEquipSlotMark(slot);
    }
    slotCells[slotEquippedIndex].toggle->SetOn(true);
}

void CharacterEquipment::CheckEquipSlotMark(int slot) {
    bool canAct = false;
    for (int tier = 0; tier < slotCells.Count() && !canAct; ++tier)
        canAct = SDB::dbHelper->CheckTargetEquip(agent, slot, tier);
    slotCells[slot].mark->SetShown(canAct);
}

void CharacterEquipment::ShowInCell(const Cell& cell, int slot, int tier) const {
    cell.icon->SetPicture(RecordOf(DBHelper::MakeEquipmentKey(agent, slot, tier)).icon);
    cell.star->SetPicture(GetStarFrame(slot, tier));
}

// Frames start at status 1, and tiers past the last list share that list. With three lists, tier 4
// at status 3 takes frame 2 of list 2; statuses 0 and 1 both take frame 0.
const Picture& CharacterEquipment::GetStarFrame(int slot, int tier) const {
    const int status = SDB::dbHelper->GetTargetEquipmentStatus(agent, DBHelper::MakeEquipmentKey(agent, slot, tier));
    return starLists[std::min(tier, starLists.Count() - 1)][std::max(status - 1, 0)];
}

void CharacterEquipment::Equipment(Toggle& toggle) {
    if (!toggle.IsOn()) return;
    slotEquippedIndex = ToInt(toggle.node->Tag());
    SetEquipmentList(slotEquippedIndex);
    AdvanceGuide(GuideStep::ChooseSlot, GuideStep::Upgrade, Pointer::UpgradeWeapon, upgrade.button->node);
}

void CharacterEquipment::SetEquipmentList(int slot) {
    DBHelper& data = *SDB::dbHelper;
    for (int tier = 0; tier < tierCells.Count(); ++tier) {
        const int key = data.GetEquipmentKey(slot, tier);
        if (data.GetEquipmentStatus(key) == EquipStatus::Unseen) {
            // A piece seen for the first time gets its starting status: tier 0 is Developed, and
            // each further tier starts one status lower, with Locked as the floor. This counts as
            // an unsaved change.
            data.SetEquipmentStatus(key, std::max(EquipStatus::Developed - tier, EquipStatus::Locked));
            ++indexDirty;
        }
        const Cell& cell = tierCells[tier];
        const bool isOpen = data.GetEquipmentStatus(key) != EquipStatus::Locked;
        // Switched off here so that the SetOn after the loop is a change and runs EquipmentList,
        // even when the worn tier was selected before.
        cell.toggle->SetOn(false);
        cell.toggle->SetInteractable(isOpen);
        cell.mark->SetShown(isOpen && data.CheckTargetEquip(agent, slot, tier));
        ShowInCell(cell, slot, tier);
    }
    tierCells[DBHelper::GetEquippedRank(data.GetEquippedKey(slot))].toggle->SetOn(true);  // which fills in the rest
}

void CharacterEquipment::EquipmentList(Toggle& toggle) {
    if (!toggle.IsOn()) return;
    DBHelper& data = *SDB::dbHelper;
    slotEquipListIndex = ToInt(toggle.node->Tag());
    const int key = SelectedKey();
    if (data.GetEquipmentStatus(key) >= EquipStatus::Developed) {
        ShowInCell(slotCells[slotEquippedIndex], slotEquippedIndex, slotEquipListIndex);
        // SetEquipmentList reselects the worn tier whenever it runs, and that must not count as an
        // unsaved change.
        if (data.GetEquippedKey(slotEquippedIndex) != key) {
            data.SetEquippedKey(slotEquippedIndex, slotEquipListIndex);
            ++indexDirty;
        }
    }
    // Has to come before SetDetail, which hides the upgrade mark at the top grade after Show may
    // have turned it on.
    CheckEquipmentStatus(key);
    SetDetail();
    DressFigure();
    SDB::GM->currentPlayer->EC->EquipWithSlot(slotEquippedIndex);
    data.delegateRefreshUI.Fire();
    AdvanceGuide(GuideStep::ChooseTier, GuideStep::None, Pointer::Develop, development.button->node);
}

int CharacterEquipment::SelectedKey() const {
    return DBHelper::MakeEquipmentKey(agent, slotEquippedIndex, slotEquipListIndex);
}

void CharacterEquipment::CheckEquipmentStatus(int key) {
    const int status = SDB::dbHelper->GetEquipmentStatus(key);
    if (status < EquipStatus::Developable) return;
    const bool isDeveloped = status >= EquipStatus::Developed;
    development.panel->SetShown(!isDeveloped);
    upgrade.panel->SetShown(isDeveloped);
    if (isDeveloped)
        upgrade.Show(RecordOf(key).GetResourcesUp(status - EquipStatus::Developed));
    else
        development.Show(RecordOf(key).ResourcesDev);
}

void CharacterEquipment::SetDetail() {
    const SO_Equipment& record = RecordOf(SelectedKey());
    // Statuses above Developed are grades: Developed + 2 is grade 2, and a tier that is not
    // developed yet is described as grade 0.
    const int grade = std::max(SDB::dbHelper->GetEquipmentStatus(SelectedKey()) - EquipStatus::Developed, 0);
    text_Name->SetText(GetEquipmentTitle(record));
    if (grade < std::ssize(SDB::gradeColors)) {
        text_Name->SetColor(SDB::gradeColors[grade]);
        text_Grade->SetText(fmt::format("{} {}", SDB::GetLang("GRADE"), grade));
        text_NextGrade->SetText(fmt::format("{} {}", SDB::GetLang("GRADE"), grade + 1));
    }
    if (record.valueList.empty()) {
        text_Value->SetText("LOCK");
        text_NextValue->SetText("");
    } else {
        for (const Ref<Text>& label : {label_Value, label_NextValue}) label->SetText(SDB::GetLang(record.strStats));
        text_Value->SetText(ValueText(record, grade));
        text_NextValue->SetText(record.valueList.HasIndex(grade + 1) ? ValueText(record, grade + 1) : FullyUpgraded);
    }
    upgrade.button->SetInteractable(grade < record.indexMaxGrade);
    // At the top grade the column for the next grade is overwritten: FullyUpgraded stands in for
    // the grade, and the value and its label go blank.
    if (grade < record.indexMaxGrade) return;
    upgrade.mark->Hide();
    text_NextGrade->SetText(FullyUpgraded);
    label_NextValue->SetText("");
    text_NextValue->SetText("");
}

// Builds one picture name from the bare portrait and the icons of the worn pieces in slot order,
// as in "portrait/Name_bare+icon0+icon1". It reads the worn keys, so a tier that is only being
// looked at does not appear on the figure.
void CharacterEquipment::DressFigure() const {
    std::string figure = "portrait/" + SDB::dbHelper->dicPlayableInfo[agent]->Name + "_bare";
    for (int slot = 0; slot < EquipSlot::Count; ++slot)
        figure += "+" + RecordOf(SDB::dbHelper->GetEquippedKey(slot)).icon;
    img_Figure->SetPicture(figure);
}

// Moves the tutorial on only when it stands at the step in from, so taps out of order leave the
// pointer alone. The weapon guide goes from ChooseSlot to Upgrade to ChooseTier and ends at None,
// moved by a slot's toggle, a paid upgrade and a tier's toggle in turn.
void CharacterEquipment::AdvanceGuide(GuideStep from, GuideStep to, int indexGuide, Ref<Node> target) {
    if (guideStep != from) return;
    guideStep = to;
    SDB::UM->ShowGuideFX(indexGuide, target);
}
