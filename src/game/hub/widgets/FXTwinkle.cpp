/*
 * Plays a sequence of pictures once on the node's Image, with a sound, and ends on the picture
 * `alpha`. One index chooses both: StartTwinkle works out the sound from it, and SequenceOf the
 * pictures. Showing the node also sets `alpha`, so a sequence cut short does not leave its last
 * picture there.
 */
#include "game/hub/widgets/FXTwinkle.h"

#include "engine/ui/Image.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"

REGISTER_CLASS(FXTwinkle);

namespace {

constexpr float PictureSeconds = 0.02f;

}  // namespace

void FXTwinkle::Describe(Schema<FXTwinkle>& schema) {
    schema.Field("alpha", &FXTwinkle::alpha)
        .Field("ironList", &FXTwinkle::ironList)
        .Field("bronzeList", &FXTwinkle::bronzeList)
        .Field("SilverList", &FXTwinkle::SilverList)
        .Field("GoldList", &FXTwinkle::GoldList)
        .Field("DiaList", &FXTwinkle::DiaList)
        .Field("RainbowList", &FXTwinkle::RainbowList)
        .Field("skillUpList", &FXTwinkle::skillUpList)
        .Field("skillHalfList", &FXTwinkle::skillHalfList)
        .Field("skillMAXList", &FXTwinkle::skillMAXList)
        .Field("EquipDevelopList", &FXTwinkle::EquipDevelopList)
        .Field("EquipUpgradeList", &FXTwinkle::EquipUpgradeList)
        .Operation("StartTwinkle", &FXTwinkle::StartTwinkle);
}

void FXTwinkle::OnShow() {
    Get<Image>()->SetPicture(alpha);
}

// The grades share the first sound, and each step beyond them has a grander one.
void FXTwinkle::StartTwinkle(int index) {
    // Rainbow + 2 gives the sound two after the first; an index below Rainbow falls under the
    // range and is raised to the first.
    if (SDB::SM) SDB::SM->PlaySFX(std::clamp(Sfx::FirstTwinkle + index - Rainbow, Sfx::FirstTwinkle, Sfx::LastTwinkle));
    RestartRoutine("R_Twinkle", R_Twinkle(index));
}

const List<Picture>& FXTwinkle::SequenceOf(int index) const {
    // The order here must match the numbers of the kinds, since the index is used directly.
    const List<Picture>* sequences[KindCount] = {&ironList,     &bronzeList,       &SilverList,      &GoldList,
                                                 &DiaList,      &RainbowList,      &skillUpList,     &skillHalfList,
                                                 &skillMAXList, &EquipDevelopList, &EquipUpgradeList};
    // An index out of range plays the iron sequence instead of reading past the array.
    return *sequences[index >= 0 && index < KindCount ? index : Iron];
}

Routine FXTwinkle::R_Twinkle(int index) {
    for (const Picture& picture : SequenceOf(index)) {
        Get<Image>()->SetPicture(picture);
        // Waits in real time, so the pace does not depend on the game's clock.
        co_await RealSeconds(PictureSeconds);
    }
    Get<Image>()->SetPicture(alpha);
}
