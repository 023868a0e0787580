// The five statuses. Their templates are GameManager's `PS_Mesh`.
#include "engine/animation/Animator.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/elements/MGEffect.h"

// Fire: burns once a second, and sets the neighbours alight.
class MGFire : public MGEffect {
    static constexpr float Period = 1;

    Routine R_CheckDuration() override {
        while (!IsOver()) {
            co_await Seconds(Period);
            currentDuration += Period;
            Spread();
            Hurt();
        }
    }
};

// Nature: a wind that slows the walk.
class MGWind : public MGEffect {
    static constexpr float Slowing = 0.3f;
    static constexpr float Period = 0.5f;  // at which it checks whether it is over

    Routine R_CheckDuration() override {
        targetLivingEntity->SC->AddDicMulti("MSPEED", "DEBUFF", "WIND_MSPEED", -Slowing);
        co_await R_Last(Period);
        targetLivingEntity->SC->RemoveDicMulti("MSPEED", "WIND_MSPEED");
    }
};

// Material: one more hit, after which the fighter stands like stone.
class MGEarth : public MGEffect {
    static constexpr float Period = 0.2f;

    Routine R_CheckDuration() override {
        Hurt();
        if (IsOver()) co_return;
        SetStunned(true);
        co_await R_Last(Period);
        SetStunned(false);
    }

    void SetStunned(bool isStunned) const {
        targetLivingEntity->FC->isStun = isStunned;
        targetLivingEntity->anim->speed = isStunned ? 0 : 1;
    }
};

// Lightning: quick shocks, which jump to the neighbours once a second.
class MGLightning : public MGEffect {
    static constexpr float Period = 0.2f;
    static constexpr int TicksPerChain = 5;

    Routine R_CheckDuration() override {
        MGControl::Instance()->AddAffectedList(*targetLivingEntity);
        for (int tick = 1; !IsOver(); ++tick) {
            co_await Seconds(Period);
            currentDuration += Period;
            if (tick % TicksPerChain == 0) Spread();
            Hurt();
        }
        MGControl::Instance()->RemoveAffectedList(*targetLivingEntity);
    }
};

// Water: a frost that slows attacks, walk and every motion.
class MGFrost : public MGEffect {
    static constexpr float Period = 0.1f;

    Routine R_CheckDuration() override {
        LivingEntity& target = *targetLivingEntity;
        target.SC->AddDicMulti("ASPEED", "DEBUFF", "FROST_ASPEED", fValue);
        target.SC->AddDicMulti("MSPEED", "DEBUFF", "FROST_MSPEED", -fValue);
        target.anim->speed = std::max(1 - fValue, 0.0f);
        co_await R_Last(Period);
        target.SC->RemoveDicMulti("ASPEED", "FROST_ASPEED");
        target.SC->RemoveDicMulti("MSPEED", "FROST_MSPEED");
        target.anim->speed = 1;
    }
};

REGISTER_CLASS(MGFire);
REGISTER_CLASS(MGWind);
REGISTER_CLASS(MGEarth);
REGISTER_CLASS(MGLightning);
REGISTER_CLASS(MGFrost);
