#pragma once

#include "engine/scene/Template.h"
#include "game/core/records/Record.h"
#include "game/core/records/ResourcesData.h"

enum class WeaponType { Ranged, RangedCharge, Melee, MeleeCharge };
enum class WeaponSpeed { NONE, VERYSLOW, SLOW, NORMAL, FAST, VERYFAST };

// A weapon or a piece of armour.
struct SO_Equipment {
    enum class EquipmentType { Weapon, Head, Body, Arms, Legs, Projectile };

    static constexpr const char* Folder = "records/equipment";
    static void Describe(Schema<SO_Equipment>& schema);

    // The price of the upgrade from this grade; the first one's for a grade outside 0 to 4.
    const List<ResourcesData>& GetResourcesUp(int grade) const;
    bool CheckMelee() const { return weaponType == WeaponType::Melee || weaponType == WeaponType::MeleeCharge; }
    bool CheckCharge() const { return weaponType == WeaponType::RangedCharge || weaponType == WeaponType::MeleeCharge; }

    std::string name;
    Template Prefab3D;
    int index = -1;  // agent x 100 + slot x 10 + tier; negative for an enemy's
    Picture icon;
    EquipmentType equipmentType = EquipmentType::Weapon;
    TextKey Title;
    std::string Desc;
    int indexMinRank = 0;  // the agent's rank that developing it needs
    int indexMaxGrade = 0;
    WeaponType weaponType = WeaponType::Ranged;
    WeaponSpeed weaponSpeed = WeaponSpeed::NONE;
    int MaxCombo = 0;
    float AtkRecoil = 0, AtkEXForce = 0, AtkEXRadius = 0, KB_Duration = 0;
    TextKey strStats;       // the stat that it raises
    List<float> valueList;  // by grade; empty for a tier that cannot be had
    std::string option0, option1, option3;
    float value0 = 0, value2 = 0, value3 = 0;
    List<ResourcesData> ResourcesDev, ResourcesUp0, ResourcesUp1, ResourcesUp2, ResourcesUp3, ResourcesUp4;
};
