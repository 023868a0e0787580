/*
 * Creates the worn pieces, attaches them to the fighter's body and registers each one's stat
 * modifier. OnCreate fills the slots one by one: a record is chosen by who wears it, then
 * ChangeEquip removes the old piece with its modifier and Equip adds the new one. SlotBonus ties
 * the two together, as both take the stat, the key and the kind of modifier from the slot's row.
 * Pieces of fighters other than the player also fade in, when a weapon is equipped and when the
 * fighter is shown.
 */
#include "game/combat/actor/EquipmentControl.h"

#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/Dissolve.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/records/SO_StageInfo.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(EquipmentControl);

namespace {

constexpr float WeaponFadeSpeed = 0.5f;

// Indexed by slot, so the rows must keep the order of the slot numbers. Weapon, head and body
// multiply their stat; arms and legs add to it.
constexpr EquipmentControl::Bonus SlotBonus[EquipSlot::Count] = {
    {"ATK", "WEAPON", true}, {"DEF", "HEAD", true},     {"VITAL", "BODY", true},
    {"CRI", "ARMS", false},  {"MSPEED", "LEGS", false},
};

}  // namespace

void EquipmentControl::Describe(Schema<EquipmentControl>& schema) {
    schema.Field("so_Equipment_Enemy", &EquipmentControl::so_Equipment_Enemy);
}

const EquipmentControl::Bonus& EquipmentControl::BonusOf(int slot) {
    return SlotBonus[slot];
}

float EquipmentControl::AgentPieceValue(int agent, const SO_Equipment& record) {
    return record.valueList[SDB::dbHelper->GetTargetEquipmentGrade(agent, record.index)];
}

void EquipmentControl::OnCreate() {
    LivingEntityControl::OnCreate();
    for (int slot = 0; slot < EquipSlot::Count; ++slot) EquipWithSlot(slot);
}

void EquipmentControl::OnShow() {
    if (currentWeapon && !Owner->FC->isPlayer) RestartRoutine("R_ShowWeapon", R_ShowWeapon());
}

void EquipmentControl::EquipWithSlot(int slot) {
    // On a trial stage the player gets pieces of the selected agent's rank in place of its own.
    if (Owner->FC->isPlayer && SDB::cStageInfo->isTrialAgent)
        ChangeEquip(EquipmentOfRank(slot, SDB::dbHelper->GetSelectedAgentRANK()));
    else
        TestEquipWithSlot(slot);
}

void EquipmentControl::TestEquipWithSlot(int slot) {
    if (Owner->FC->isPlayer) {
        // The hub makes all unlocked agents at once, and each wears its own pieces, not the selected agent's.
        const int key = SDB::dbHelper->GetTargetEquippedKey(Owner->soCharacterInfo->index, slot);
        ChangeEquip(*SDB::dbHelper->dicEquipment.At(key));
    } else if (const SO_Equipment* record = GetEquipmentEnemy(slot)) {
        ChangeEquip(*record);
    }
}

const SO_Equipment& EquipmentControl::EquipmentOfRank(int slot, int rank) const {
    const int key = DBHelper::MakeEquipmentKey(Owner->soCharacterInfo->index, slot, SDB::ConvertRankToEquipRank(rank));
    return *SDB::dbHelper->dicEquipment.At(key);
}

const SO_Equipment* EquipmentControl::GetEquipmentEnemy(int slot) const {
    if (Owner->FC->isPlayableAI) return &EquipmentOfRank(slot, SDB::GetEnemyRank(Owner->FC->isEnemyAI));
    // Null leaves the slot as it is, so a short list is enough for an enemy with few pieces.
    return so_Equipment_Enemy.HasIndex(slot) ? so_Equipment_Enemy[slot] : nullptr;
}

float EquipmentControl::GetEquipmentValue(const SO_Equipment& record) const {
    // Only the player's pieces depend on a grade that was earned; the others take the value at the
    // record's indexMaxGrade.
    if (!Owner->FC->isPlayer) return record.valueList[record.indexMaxGrade];
    return AgentPieceValue(Owner->soCharacterInfo->index, record);
}

void EquipmentControl::ChangeEquip(const SO_Equipment& record) {
    // The old piece goes first: both share the slot's key, so removing it later would take the new
    // modifier away.
    Unequip(static_cast<int>(record.equipmentType));
    Equip(record);
}

void EquipmentControl::Equip(const SO_Equipment& record) {
    const int slot = static_cast<int>(record.equipmentType);
    // Created below the body's mesh, so that Equipment::OnCreate can find the fighter among the
    // parents.
    const Ref<Node> piece = record.Prefab3D.Create(Owner->targetMesh->node);
    CurrentEquipment[slot] = piece->Get<Equipment>();

    const auto& [stat, key, isMultiplying] = SlotBonus[slot];
    if (isMultiplying)
        Owner->SC->AddDicMulti(stat, "EQUIPMENT", key, GetEquipmentValue(record));
    else
        Owner->SC->AddDicPlus(stat, "EQUIPMENT", key, GetEquipmentValue(record));

    if (slot != EquipSlot::Weapon) return;
    currentWeapon = piece->Get<Weapon>();
    currentWeapon->so_Weapon = &record;
    if (!Owner->FC->isPlayer) RestartRoutine("R_ShowWeapon", R_ShowWeapon());
}

void EquipmentControl::Unequip(int slot) {
    // An empty slot has no modifier to remove, which is the case on first dressing.
    if (!CurrentEquipment[slot]) return;
    CurrentEquipment[slot]->node->Hide();
    CurrentEquipment[slot]->node->Destroy();
    CurrentEquipment[slot] = nullptr;

    const auto& [stat, key, isMultiplying] = SlotBonus[slot];
    if (isMultiplying)
        Owner->SC->RemoveDicMulti(stat, key);
    else
        Owner->SC->RemoveDicPlus(stat, key);
    if (slot == EquipSlot::Weapon) currentWeapon = nullptr;
}

// An enemy's pieces fade in with its body.
Routine EquipmentControl::R_ShowWeapon() {
    const List<Ref<ModelRenderer>> pieces = GetModels();
    for (const Ref<ModelRenderer>& piece : pieces) {
        Dissolve::Begin(*piece, 1, Dissolve::FighterHeight());
        Dissolve::SetEdge(*piece, Dissolve::ArrivalEdge);
    }
    // At 0.5 a second the cut goes from 1 to 0 in two seconds.
    for (float cut = 1; cut > 0; cut -= Time::Step() * WeaponFadeSpeed) {
        for (const Ref<ModelRenderer>& piece : pieces) Dissolve::SetCut(*piece, cut);
        co_await NextStep();
    }
    for (const Ref<ModelRenderer>& piece : pieces) Dissolve::End(*piece);
}

// Empty slots and pieces without a model are skipped, so positions in the result are not slot
// numbers.
List<Ref<ModelRenderer>> EquipmentControl::GetModels() const {
    List<Ref<ModelRenderer>> models;
    for (const Ref<Equipment>& piece : CurrentEquipment)
        if (const Ref<ModelRenderer> model = piece ? piece->node->GetInChildren<ModelRenderer>() : nullptr)
            models.push_back(model);
    return models;
}
