// Rapid fire, lobbed volleys and charged shots.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/projectiles/ArcProjectile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/PSHelper.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/records/SO_Projectile.h"
#include "game/core/services/OPControl.h"
#include "game/core/services/SoundManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/LegendData.h"
#include "game/run/ui/UICOMBAT.h"

namespace {

constexpr float ShortestInterval = 0.1f;
constexpr float MuzzleFlashOffset = 1.5f;
constexpr float RecoilTime = 0.3f;
constexpr float RecoilRadius = 3;
constexpr float SideShotSpacing = 3;

constexpr float ChargeSoundDelay = 0.3f;
constexpr float LoudestCharge = 15;
constexpr float GlowingCharge = 2;
constexpr float FullGauge = 0.7f;
constexpr float ChargeRadiusGain = 0.2f;
constexpr float ChargeLead = 0.7f;          // a bigger shot starts further ahead, clear of its owner
constexpr float HandsBehind = 0.5f;         // SELIN's sweep starts this far behind her hands
constexpr float ChargedRecoilDepth = 0.5f;  // below the muzzle, so that a charged shot lifts its owner a little
constexpr float ChargedShotTime = 0.1f;     // that the fighter counts as attacking after a charged shot
// The legend's side shots of a charged shot spread by this much, and by half of the charge more.
constexpr float SideShotSpread = 4, SideShotSpreadPerCharge = 0.5f;

}  // namespace

void Weapon::BeginShot(std::string_view trigger) {
    if (Time::Now() < nextShootTime) return;
    Owner->FC->isAttacking = true;
    nextShootTime = Time::Now() + std::max(Owner->SC->GetFinalCharacterStats("ASPEED"), ShortestInterval);
    Owner->anim->SetTrigger(trigger);
}

Vec3 Weapon::AimThrough(Vec3 muzzle) const {
    return Normalized(Level(muzzle - node->Position()));
}

Vec3 Weapon::RapidStart(Vec3 muzzle) const {
    return muzzle + AimThrough(muzzle) * (node->LocalScale().z * 0.5f);
}

Projectile& Weapon::PrepareShot(Vec3 position, Vec3 direction, float charge) {
    Projectile& shot = *poolProjectile->Take(position)->Get<Projectile>();
    const float radius = Owner->SkillValue(SkillLine::Attack, ShotValue::Radius);
    shot.SettingProjectile({.owner = Owner,
                            .record = so_Projectile,
                            .direction = direction,
                            .indexElement = Owner->SC->indexElement,
                            .isElement = Owner->SC->GetElement(),
                            .radius = radius + radius * charge * ChargeRadiusGain,
                            .chargedTime = charge,
                            .KB_Duration = so_Weapon->KB_Duration});
    return shot;
}

void Weapon::Kick(float force, Vec3 muzzle) {
    Owner->ToggleKinematic(false, RecoilTime, false);
    Owner->Recoil(force, muzzle, RecoilRadius);
}

// The tower's multishot perk: further shots, to the left and the right in turn.
void Weapon::FireSideShots(Vec3 centre, Vec3 direction, float spacing, float charge) {
    if (!Owner->FC->isPlayer) return;
    const int count = static_cast<int>(SDB::dbHelper->legendData->GetLegendFinalValue("MULTISHOT"));
    const Vec3 left = Normalized(Vec3(-direction.z, 0, direction.x));
    for (int i = 0; i < count; ++i) {
        Projectile& shot = PrepareShot(centre + left * (i % 2 == 0 ? spacing : -spacing), direction, charge);
        shot.node->Show();
        shot.OnMultiShot();
    }
}

// ---- Rapid fire

void Weapon::RapidFire() {
    BeginShot("Attack");
}

void Weapon::FireFrom(Vec3 muzzle, Vec3 destination) {
    Projectile& shot = PrepareShot(RapidStart(muzzle), AimThrough(muzzle), 0);
    Kick(so_Weapon->AtkRecoil, muzzle);
    shot.node->Show();
    if (so_Projectile->projectileType == ProjectileType::ARC) shot.Get<ArcProjectile>()->targetPos = destination;
    shot.OnShot(MuzzleFlashOffset);
}

void Weapon::OnRapidFire() {
    // A lobbed shot that was given no destination goes for the owner's target.
    const Vec3 destination =
        !destList.empty() ? destList.front() : (Owner->cTarget ? Owner->cTarget : Owner)->Position();
    const Vec3 mainMuzzle = tr_Spot->Position();
    for (const Ref<Node>& muzzle : muzzles) {
        FireFrom(muzzle->Position(), destination);
        FireSideShots(RapidStart(mainMuzzle), AimThrough(mainMuzzle), SideShotSpacing, 0);
    }
    Owner->FC->isAttacking = false;
}

void Weapon::OnMultipleRapidFire() {
    if (destList.empty()) return;
    for (const Vec3 destination : destList) FireFrom(tr_Spot->Position(), destination);
    Owner->FC->isAttacking = false;
}

// ---- Charged fire

void Weapon::Charge() {
    if (isCharged) return;
    isCharged = true;
    if (Owner->FC->IsAgent()) {
        chargeCapacity = Owner->SkillValue(SkillLine::Attack, ChargeValue::Capacity);
        chargeSpeed = Owner->SkillValue(SkillLine::Attack, ChargeValue::Speed);
    }
    Owner->PS_Charge->Play();
    CallLater("ChargeSound", ChargeSoundDelay, [this] { Owner->PS_Charge->PlayPSSFX(); });
}

void Weapon::OnStep() {
    if (!isCharged) return;
    const float cap = chargeCapacity + 1;
    chargedTime += Time::Step() * chargeSpeed;
    if (chargedTime > cap) {
        if (!std::exchange(isFullCharged, true)) ShowFullCharge(cap);
        chargedTime = cap;
    }
    if (Owner->FC->isPlayer) SDB::UM->UICombat->ImageView_Charge->SetFill(chargedTime / cap * FullGauge);
    Owner->PS_Charge->node->SetLocalScale(chargedTime * chargeScaleMulti);
    if (const Ref<AudioSource> hum = Owner->PS_Charge->GetSound()) hum->volume = chargedTime / LoudestCharge;
}

void Weapon::ShowFullCharge(float cap) {
    if (cap > GlowingCharge) Owner->SetGlow(true);
    if (!Owner->FC->isPlayer) return;
    SDB::UM->UICombat->Start_ButtonFX(ButtonFX::ATTACK);
    if (SDB::SM) SDB::SM->PlaySFX(Sfx::FullCharge);
}

void Weapon::ChargedFire() {
    if (!isCharged || Time::Now() < nextShootTime) return;
    if (Owner->IsInSecondForm()) Owner->skill0->TriggerSkill();  // the shot gives her away
    if (Owner->FC->isPlayer) SDB::UM->UICombat->Stop_ButtonFX(ButtonFX::ATTACK);
    BeginShot("ChargeShot");
}

// SELIN's sweep strikes what is before it, so it starts at her hands however big it is.
Vec3 Weapon::ChargedStart(Vec3 direction, float lead) const {
    return tr_Spot->Position() + direction * (Owner->soCharacterInfo->index == Agent::SELIN ? -HandsBehind : lead);
}

void Weapon::OnChargedFire() {
    const Vec3 muzzle = tr_Spot->Position();
    const Vec3 direction = AimThrough(muzzle);
    Projectile& shot = PrepareShot(ChargedStart(direction, chargedTime * ChargeLead), direction, chargedTime);
    Kick(so_Weapon->AtkRecoil * chargedTime, muzzle - Axis::Up * ChargedRecoilDepth);
    shot.node->Show();
    shot.OnShot(MuzzleFlashOffset);
    OnChargedFireLegend();

    DismissCharge();
    Charge();
    CallLater("DelayCheckAttack", ChargedShotTime, [this] { Owner->FC->isAttacking = false; });
}

void Weapon::OnChargedFireLegend() {
    const Vec3 direction = Level(Normalized(tr_Spot->Position() - Owner->Position()));
    FireSideShots(ChargedStart(Normalized(direction), chargedTime), direction,
                  chargedTime * SideShotSpreadPerCharge + SideShotSpread, chargedTime);
}

void Weapon::DismissCharge() {
    if (!isCharged) return;
    isCharged = isFullCharged = false;
    chargedTime = 0;
    CancelCall("ChargeSound");
    Owner->PS_Charge->Stop();
    Owner->PS_Charge->node->SetLocalScale(0);
    if (const Ref<AudioSource> hum = Owner->PS_Charge->GetSound()) hum->Stop();
    Owner->SetGlow(false);
    if (!Owner->FC->isPlayer) return;
    SDB::UM->UICombat->Stop_ButtonFX(ButtonFX::ATTACK);
    SDB::UM->UICombat->ImageView_Charge->SetFill(0);
}
