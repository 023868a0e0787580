#pragma once

#include "game/skills/AgentSkill.h"

// A volley of parallel shots, one from each of the first spots, that leaves at the event of the skill's clip.
class VolleySkill : public AgentSkill {
public:
    static void Describe(Schema<VolleySkill>& schema);

protected:
    // Which of the skill's values are the number of shots and their damage.
    VolleySkill(int countValue, int damageValue) : countValue(countValue), damageValue(damageValue) {}

    float muzzleOffset = 0;

private:
    void Cast() override;
    void OnTriggerSkill() override;
    Routine R_Invincible();

    int countValue;
    int damageValue;
    float invincibleTime = 0.7f;
    float recoilRadius = 3;
    bool hasFired = false;
};
