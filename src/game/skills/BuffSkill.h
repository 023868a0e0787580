#pragma once

#include "base/List.h"
#include "game/skills/AgentSkill.h"

// A skill that strengthens its own fighter for a while, under an aura, from a moment into its clip on. Its cooldown
// starts when that is over.
class BuffSkill : public AgentSkill {
public:
    static void Describe(Schema<BuffSkill>& schema);

protected:
    struct Buff {
        const char* stat;
        float value;
    };

    // Starts the clip; the buff follows after `buffDelay`.
    void BeginBuff();

    // What it gives, and for how long; both are read as the buff begins.
    virtual List<Buff> Buffs() const = 0;
    virtual float Duration() const = 0;
    // Whatever else happens as the buff begins.
    virtual void OnBuff() {}

    const char* key = "";  // under which its buffs are kept
    int shake = 2;
    int auras = 1;           // the effects, from the first, that show while it lasts
    bool isLasting = false;  // the fighter is invincible for as long as the buff lasts, not only while it begins

private:
    Routine R_CheckDuration();
    void ShowAuras(bool isOn) const;

    float buffDelay = 0.3f;  // from the start of the clip
};
