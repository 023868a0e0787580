#pragma once

#include <initializer_list>

#include "game/core/records/HitData.h"
#include "game/skills/AgentSkill.h"

class Weapon;

// A melee agent's skill: a sequence of clips whose numbered events deal the hits and lead from part to part. The agent
// is invincible throughout. Should a clip be cut short, the sequence ends by itself.
class SwordSkill : public AgentSkill {
protected:
    // The hit of this index, with the skill's values applied.
    virtual HitData ValueSetting(int index) const = 0;
    // What to do at a numbered event; the agent has already turned the way it is steered.
    virtual void OnStage(int /*index*/) {}
    virtual void EndSequence();

    void BeginSequence(float holdTime);
    // Goes on with another clip.
    void ContinueWith(std::initializer_list<const char*> triggers, float holdTime);
    bool IsRunning() const { return IsRoutineRunning("R_WatchClip"); }
    // The sequence needs no further event.
    void StartClosing();
    // Vulnerable and plain again.
    void Sheathe();
    // The same, for a skill whose trails have already gone.
    void StandDown();

    // False for an index that names no hit.
    bool SelectHit(int index);
    void Strike() const;
    void Lunge(float share = 1) const;
    void FaceAttackDirection() const;
    void PlaySkillSound() const;
    Weapon& GetWeapon() const;

    HitData fHitData;

private:
    void OnTriggerSkill_Sub(int index) override;
    void Hold(float seconds);
    Routine R_WatchClip(float seconds);
};
