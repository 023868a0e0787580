#pragma once

#include "game/skills/AgentSkill.h"

// A volley of parallel shots, one from each of the first spots, that leaves at the event of the skill's clip.
class VolleySkill : public AgentSkill {
protected:
    struct Volley {
        float holdTime;
        int countValue;  // which of the skill's values are the number of shots and their damage
        int damageValue;
        float muzzleOffset;
    };

    explicit VolleySkill(Volley volley) : volley(volley) {}

private:
    void Cast() override;
    void OnTriggerSkill() override;
    Routine R_Invincible();

    Volley volley;
    bool hasFired = false;
};
