#pragma once

#include "game/ai/AI.h"

// The giant boss that stands in the arena's wall. Once a second it may start one of its attacks, of which higher ranks
// know more; the attacks are clips, whose events Anim_Mega turns into hits. Its trigger volume throws shots away.
class EnemyMega : public AI {
public:
    static void Describe(Schema<EnemyMega>& schema);

    // Fires the beam, and finds where it meets the ground.
    void OnLaser();
    // Blows that place up.
    void OnHitLaser();

    bool isBusy = false;  // an attack's clip is playing
    Vec3 explosionPos{};
    List<std::string> triggerList;

    static constexpr float laserRadius = 20;

private:
    void OnShow() override;
    void OnContact(const Contact& contact) override;

    void SetSkillList(int rank);
    void ShapeVitalBar();
    Routine R_CheckDecision();
    void AttackPatternDecision();

    LayerMask layerMask_Laser;
    Ref<Node> PS_Laser;
    Template PS_LaserEX;
    Ref<Node> tr_Start;  // the beam runs from here through tr_End
    Ref<Node> tr_End;

    float ODDS_Skip = 0;
    int previousIndex = -1;
};
