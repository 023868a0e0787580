#pragma once

#include <array>

#include "game/combat/actor/LivingEntityControl.h"
#include "game/core/hub/Ids.h"

class Equipment;
class ModelRenderer;
class Weapon;
struct SO_Equipment;

// Dresses a fighter in its five pieces (weapon, head, body, arms, legs), each of which is one stat modifier.
class EquipmentControl : public LivingEntityControl {
public:
    // The modifier that the piece in a slot is.
    struct Bonus {
        const char* stat;
        const char* key;
        bool isMultiplying;
    };

    static void Describe(Schema<EquipmentControl>& schema);

    static const Bonus& BonusOf(int slot);
    // What one of the player's agents gains from a piece, at the grade that agent has made of it.
    static float AgentPieceValue(int agent, const SO_Equipment& record);

    void EquipWithSlot(int slot);
    // The same, but the player wears its own piece even on a trial stage.
    void TestEquipWithSlot(int slot);
    // Of the pieces that are worn.
    List<Ref<ModelRenderer>> GetModels() const;

    Ref<Weapon> currentWeapon;
    std::array<Ref<Equipment>, EquipSlot::Count> CurrentEquipment;

private:
    void OnCreate() override;
    void OnShow() override;

    const SO_Equipment& EquipmentOfRank(int slot, int rank) const;
    const SO_Equipment* GetEquipmentEnemy(int slot) const;
    float GetEquipmentValue(const SO_Equipment& record) const;
    void ChangeEquip(const SO_Equipment& record);
    void Equip(const SO_Equipment& record);
    void Unequip(int slot);
    Routine R_ShowWeapon();

    List<const SO_Equipment*> so_Equipment_Enemy;  // a plain enemy's pieces by slot; the list may stop early
};
