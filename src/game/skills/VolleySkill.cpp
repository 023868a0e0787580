#include "game/skills/VolleySkill.h"

#include "game/core/records/SO_Skill.h"

namespace {

constexpr float InvincibleTime = 0.7f;
constexpr float RecoilRadius = 3;

}  // namespace

void VolleySkill::Cast() {
    hasFired = false;
    BeginCast(volley.holdTime);
    RestartRoutine("R_Invincible", R_Invincible());
}

Routine VolleySkill::R_Invincible() {
    co_await Seconds(InvincibleTime);
    TurnOffInvincible();
    if (!hasFired) StartCooldown();  // the clip was cut short
}

void VolleySkill::OnTriggerSkill() {
    hasFired = true;
    PlaySound();
    const int numberOfShot = std::min(static_cast<int>(Value(volley.countValue)), spots.Count());
    for (int i = 0; i < numberOfShot; ++i) {
        const Vec3 muzzle = spots[i]->Position();
        Fire(muzzle, AimAt(0), PerkedValue(volley.damageValue), FirstHit().durationKB, volley.muzzleOffset);
        Owner->Recoil(so_Skill->Recoil, muzzle, RecoilRadius);
    }
    StartCooldown();
}
