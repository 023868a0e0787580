#include "game/combat/weapons/Weapon.h"

#include "game/combat/actor/LivingEntity.h"
#include "game/combat/props/Spot.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_HitDataList.h"
#include "game/core/records/SO_Projectile.h"
#include "game/core/services/OPControl.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(Weapon);

namespace {

constexpr int ShotPoolSize = 15;

}  // namespace

void Weapon::Describe(Schema<Weapon>& schema) {
    schema.Field("so_Projectile", &Weapon::so_Projectile)
        .Field("so_Combo", &Weapon::so_Combo)
        .Field("so_ComboSP", &Weapon::so_ComboSP)
        .Field("PS_Swing", &Weapon::PS_Swing)
        .Field("layerMaskMelee", &Weapon::layerMaskMelee)
        .Field("layerMaskMeleeEnemy", &Weapon::layerMaskMeleeEnemy)
        .Field("chargeCapacity", &Weapon::chargeCapacity)
        .Field("chargeSpeed", &Weapon::chargeSpeed)
        .Field("chargeScaleMulti", &Weapon::chargeScaleMulti);
}

int Weapon::GetWeaponGrade() {
    return SDB::dbHelper->GetEquipmentGrade(SDB::dbHelper->GetEquippedKey(0));
}

void Weapon::OnCreate() {
    Equipment::OnCreate();
    if (so_Projectile) poolProjectile = SDB::OP->ShareReusePool(so_Projectile->Prefab3D, ShotPoolSize);
    muzzles = Spot::Collect(*node);
    if (!muzzles.empty()) tr_Spot = muzzles.front();
}

void Weapon::OnShow() {
    nextShootTime = Time::Now();
}

void Weapon::Reset() {
    DismissCharge();
    if (indexCombo > 0) ResetMeleeCombo();
}
