/*
 * Fires the volley when the clip's event arrives, while a separate timer ends the invincibility
 * and starts the cooldown itself if no event has come by then.
 */
#include "game/skills/VolleySkill.h"

#include "game/core/records/SO_Skill.h"

void VolleySkill::Describe(Schema<VolleySkill>& schema) {
    schema.Extends<AgentSkill>()
        .Field("muzzleOffset", &VolleySkill::muzzleOffset)
        .Field("invincibleTime", &VolleySkill::invincibleTime)
        .Field("recoilRadius", &VolleySkill::recoilRadius);
}

void VolleySkill::Cast() {
    hasFired = false;
    BeginCast();
    RestartRoutine("R_Invincible", R_Invincible());
}

Routine VolleySkill::R_Invincible() {
    co_await Seconds(invincibleTime);
    TurnOffInvincible();
    if (!hasFired) StartCooldown();  // the clip was cut short
}

void VolleySkill::OnTriggerSkill() {
    hasFired = true;
    PlaySound();
    // The value loses its fraction and is capped by the spots, so that the loop stays inside the
    // list: 5.8 with 3 spots gives 3 shots.
    const int numberOfShot = std::min(static_cast<int>(Value(countValue)), spots.Count());
    for (int i = 0; i < numberOfShot; ++i) {
        const Vec3 muzzle = spots[i]->Position();
        Fire(muzzle, AimAt(0), PerkedValue(damageValue), FirstHit().durationKB, muzzleOffset);
        Owner->Recoil(so_Skill->Recoil, muzzle, recoilRadius);
    }
    StartCooldown();
}
