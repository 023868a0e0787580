#pragma once

#include <string>

#include "game/combat/skills/Skill.h"

struct HitData;

// What the agents' sixteen skills have in common. A subclass says what happens in Cast.
class AgentSkill : public Skill {
public:
    static void Describe(Schema<AgentSkill>& schema);

    void TriggerSkill() override;

protected:
    // The skill was ready and has just been started. `fCooldown` is the record's.
    virtual void Cast() = 0;

    // Value `k` of this skill's line; the second with the tower's perk for the skill.
    float Value(int k) const;
    float PerkedValue(int k) const;
    void CutCooldown(float share) { fCooldown -= fCooldown * share; }
    const HitData& FirstHit() const;
    float Attack() const;

    // Invincible, held for `castTime` or for `seconds`, and playing the skill's clip.
    void BeginCast() { BeginCast(castTime); }
    void BeginCast(float seconds);
    void PlayClip() const;
    void ShowEffect(int index, bool isOn) const;
    // Slow motion, for real seconds.
    static void SlowTime(float seconds);

    // The player's buff is an icon that ends it after `seconds`; an enemy agent's lasts until EndBuff.
    void AddBuff(const std::string& stat, const std::string& key, float value, float seconds) const;
    void EndBuff(const std::string& stat, const std::string& key) const;

    // Level, from the skill's node towards one of its spots.
    Vec3 AimAt(int spot) const;
    void Fire(Vec3 position, Vec3 direction, float skillMulti, float hitStun, float muzzleOffset) const;
    // Jumps to `gap` short of a target, on the near side and never into a wall, and faces it.
    void BlinkTo(Vec3 target, float gap) const;
    // How far short of its target an agent's blink lands: a mega boss is given room.
    static float BlinkGap();

    float castTime = 0;  // that the skill holds its fighter

private:
    bool IsFirstSkill() const { return Owner->skill0 == this; }
    SkillLine OwnLine() const { return IsFirstSkill() ? SkillLine::Skill0 : SkillLine::Skill1; }
};
