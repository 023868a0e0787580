// What each agent wears and has developed.
#include "game/data/facade/DBHelper.h"

// Keeps two kinds of column in each agent's equipment table: "E" plus a slot key holds the key of
// the piece worn, and "S" plus a piece's key holds its status. With nothing stored, a slot wears
// the piece whose key equals the slot key. The checks combine that status with the equipment
// records and the player's resources to tell whether an upgrade or a development is possible.
int DBHelper::GetTargetEquippedKey(int agent, int slot) {
    const std::string slotKey = ToText(GetTargetEquipSlotKey(agent, slot));
    return LoadDBtoInt(Table::AgentEquip(agent), "E" + slotKey, slotKey);
}

void DBHelper::TestSetTargetEquippedKey(int agent, int slot, int tier) {
    SaveDB(Table::AgentEquip(agent), "E" + ToText(GetTargetEquipSlotKey(agent, slot)),
           MakeEquipmentKey(agent, slot, tier));
}

int DBHelper::GetTargetEquipmentStatus(int agent, int key) {
    return LoadDBtoInt(Table::AgentEquip(agent), "S" + ToText(key), ToText(EquipStatus::Unseen));
}

void DBHelper::TestSetTargetEquipmentStatus(int agent, int key, int value) {
    SaveDB(Table::AgentEquip(agent), "S" + ToText(key), value);
}

int DBHelper::GetTargetEquipmentGrade(int agent, int key) {
    // Status and grade share one number: Developed + 2 means grade 2, and any status below
    // Developed counts as grade 0.
    return std::max(GetTargetEquipmentStatus(agent, key) - EquipStatus::Developed, 0);
}

bool DBHelper::CheckUpgrade(int agent, int key, const SO_Equipment& record) {
    return CheckResources(record.GetResourcesUp(GetTargetEquipmentGrade(agent, key)));
}

bool DBHelper::CheckTargetEquip(int agent, int slot, int tier) {
    const int key = MakeEquipmentKey(agent, slot, tier);
    const int status = GetTargetEquipmentStatus(agent, key);
    const SO_Equipment& record = *dicEquipment[key];
    if (status >= EquipStatus::Developed)
        return status < EquipStatus::Developed + record.indexMaxGrade && CheckUpgrade(agent, key, record);
    // A record with an empty valueList can't be developed, whatever its status.
    return status == EquipStatus::Developable && !record.valueList.empty() && CheckDevelopment(record);
}

bool DBHelper::CheckEquip(int agent, int slot) {
    const int key = GetTargetEquippedKey(agent, slot);
    const SO_Equipment& worn = *dicEquipment[key];
    if (GetTargetEquipmentStatus(agent, key) < EquipStatus::Developed + worn.indexMaxGrade)
        return CheckUpgrade(agent, key, worn);
    // Once the worn piece is at its top grade, the next one is looked at. This relies on its key
    // following directly, so dicEquipment must have an entry at key + 1.
    const SO_Equipment& next = *dicEquipment[key + 1];
    return !next.valueList.empty() && CheckDevelopment(next);
}

bool DBHelper::CheckIsAgentEquip(int agent) {
    if (!GetAgentUnlock(agent)) return false;
    for (int slot = 0; slot < EquipSlot::Count; ++slot)
        if (CheckEquip(agent, slot)) return true;
    return false;
}
