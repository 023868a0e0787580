/*
 * Trades one voucher for what the player picks on its panel. The base panel keeps the choice, asks
 * for confirmation and runs the trade; the derived panels supply which voucher is spent, how the
 * choice is worded and what it grants. The equipment panel adds up the materials for a rank's
 * equipment, and the agent panel gives shards and completes two recruit missions.
 */
#include "game/hub/items/VoucherPanels.h"

#include "engine/ui/Toggle.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(VoucherPanel);
REGISTER_CLASS(UIEquipVoucherPanel);
REGISTER_CLASS(UIAgentVoucherPanel);

void VoucherPanel::Describe(Schema<VoucherPanel>& schema) {
    schema.Operation("ToggleChoice", &VoucherPanel::ToggleChoice).Operation("OnSelect", &VoucherPanel::OnSelect);
}

void VoucherPanel::ToggleChoice(Toggle& toggle) {
    // The toggles are named by their choice's number; one that goes off leaves the choice alone.
    if (toggle.IsOn()) choice = ToInt(toggle.node->Name());
}

void VoucherPanel::OnSelect() {
    SDB::POP->Ask(ChoiceText() + "\r\n" + SDB::GetLang("NOTI_CHECK"), [self = Ref(this)] { self->UseVoucher(); });
}

Task<> VoucherPanel::UseVoucher() {
    const DBHelper::Traded traded = co_await SDB::dbHelper->Trade(this, [this](Tables& tables) {
        // The voucher is checked ahead of the grant, as it is paid last.
        if (SDB::dbHelper->GetInvenQty(Voucher()) < 1) {
            SDB::SP->AddSPanel(SDB::GetLang("NEED_MORE"));
            return false;
        }
        GrantChoice(tables);
        return Goods::Pay({Voucher(), 1});
    });
    if (traded == DBHelper::Traded::Saved) node->Hide();  // unsaved, it stays behind the pop-up that sends it again
}

// ---- Equipment

void UIEquipVoucherPanel::ShowEquipVoucherPanel(int rank) {
    indexRank = rank;
    node->Show();
}

// Rank 0 upgrades the first weapon and armour. The others develop and upgrade a later tier: odd ranks its four pieces
// of armour, for which the head stands, and even ranks its weapon.
OrderedMap<int, int> UIEquipVoucherPanel::MakeDicReward(int indexRank, int indexElement) {
    const int tier = SDB::ConvertRankToEquipRank(indexRank);
    OrderedMap<int, int> dicReward;
    const auto add = [&](int slot, int factor) {
        const SO_Equipment& piece =
            *SDB::dbHelper->dicEquipment.At(DBHelper::MakeEquipmentKey(indexElement, slot, tier));
        // A copy, so that adding the upgrade prices leaves the record alone. At tier 2 it ends up
        // with the development prices and those of grades 0, 1 and 2.
        List<ResourcesData> prices = tier > 0 ? piece.ResourcesDev : List<ResourcesData>();
        for (int grade = 0; grade <= tier; ++grade)
            prices.insert(prices.end(), piece.GetResourcesUp(grade).begin(), piece.GetResourcesUp(grade).end());
        // Prices in the same item add up: 30 for the head counts as 120 for four pieces, and a
        // weapon's 10 on top makes 130.
        for (const ResourcesData& price : prices)
            if (price.qty_Max != 0) dicReward[price.index] += price.qty_Max * factor;
    };
    // Rank 0 meets both conditions, rank 3 only the armour's and rank 4 only the weapon's.
    if (indexRank % 2 == 0) add(EquipSlot::Weapon, 1);
    if (indexRank % 2 == 1 || indexRank == 0) add(EquipSlot::Head, EquipSlot::Count - 1);
    return dicReward;
}

int UIEquipVoucherPanel::Voucher() const {
    return Item::EquipmentVoucher + indexRank;
}

std::string UIEquipVoucherPanel::ChoiceText() const {
    // Stands in the order of the element numbers that MakeDicReward takes.
    const List<std::string> names = {"ELEMENT_FIRE", "ELEMENT_WATER", "ELEMENT_WIND", "ELEMENT_METAL",
                                     "ELEMENT_LIGHTNING"};
    return fmt::format("<{}>", SDB::GetLang(names[names.HasIndex(choice) ? choice : 0]));
}

void UIEquipVoucherPanel::GrantChoice(Tables&) const {
    for (const auto& [index, qty] : MakeDicReward(indexRank, choice)) Goods::Grant({index, qty});
}

// ---- Agents

int UIAgentVoucherPanel::Shards() const {
    constexpr int OfEarlyAgent = 90, OfLateAgent = 70;
    return choice <= Agent::XIS ? OfEarlyAgent : OfLateAgent;
}

int UIAgentVoucherPanel::Voucher() const {
    return Item::AgentVoucher;
}

std::string UIAgentVoucherPanel::ChoiceText() const {
    return CountedLabel(SDB::dbHelper->soPlayableInfo[choice]->Name, Shards());
}

void UIAgentVoucherPanel::GrantChoice(Tables& tables) const {
    Goods::Grant({Item::AgentPiece + choice, Shards()});
    for (const int mission : {0, 1}) SDB::dbHelper->SetMissionCompleted(MissionGroup::Recruit, mission);
    // The missions change besides the goods, so their table is added to the trade's list.
    tables.push_back(Table::MISSION3);
}
