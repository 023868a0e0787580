/*
 * Runs the buff as one routine: wait out the delay, apply what the subclass lists, wait out the
 * duration, take it off again and start the cooldown.
 */
#include "game/skills/BuffSkill.h"

#include "game/core/hub/SDB.h"

void BuffSkill::Describe(Schema<BuffSkill>& schema) {
    schema.Extends<AgentSkill>().Field("buffDelay", &BuffSkill::buffDelay);
}

void BuffSkill::BeginBuff() {
    BeginCast();
    if (isLasting) Owner->FC->isInvincibleBuffOn = true;  // so that the other skill's end does not take it away
    RestartRoutine("R_CheckDuration", R_CheckDuration());
}

Routine BuffSkill::R_CheckDuration() {
    co_await Seconds(buffDelay);
    ShowAuras(true);
    SDB::ShakeCamera(shake);
    // The list and the duration are read once and kept, so the stats ended below are the same ones
    // that were added here, whatever the skill's values do meanwhile.
    const List<Buff> buffs = Buffs();
    const float duration = Duration();
    for (const auto& [stat, value] : buffs) AddBuff(stat, key, value, duration);
    OnBuff();
    if (!isLasting) TurnOffInvincible();

    co_await Seconds(duration);
    for (const Buff& buff : buffs) EndBuff(buff.stat, key);
    ShowAuras(false);
    if (isLasting) {
        Owner->FC->isInvincibleBuffOn = false;
        TurnOffInvincible();
    }
    StartCooldown();
}

void BuffSkill::ShowAuras(bool isOn) const {
    Owner->SetGlow(isOn);
    for (int aura = 0; aura < auras; ++aura) ShowEffect(aura, isOn);
}
