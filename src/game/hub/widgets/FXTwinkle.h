#pragma once

#include "engine/scene/Component.h"

// A burst of light over a reward or an upgrade: a run of pictures in its node's image. Screens place it as <twinkle/>.
class FXTwinkle : public Component {
public:
    // What StartTwinkle takes; the first six are the grades of an item.
    enum Kind {
        Iron,
        Bronze,
        Silver,
        Gold,
        Diamond,
        Rainbow,
        SkillUp,
        SkillHalf,
        SkillMax,
        EquipDevelop,
        EquipUpgrade,
        KindCount
    };

    static void Describe(Schema<FXTwinkle>& schema);

    void StartTwinkle(int index);

private:
    void OnShow() override;
    const List<Picture>& SequenceOf(int index) const;
    Routine R_Twinkle(int index);

    Picture alpha;  // what shows in between
    List<Picture> ironList, bronzeList, SilverList, GoldList, DiaList, RainbowList;
    List<Picture> skillUpList, skillHalfList, skillMAXList, EquipDevelopList, EquipUpgradeList;
};
