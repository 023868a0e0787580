/*
 * Plays a banner from its beginning and counts the calls that come while it still shows.
 * RestartSideFX hands over to RestartFX only for the first call of a run; EndAnimation ends the
 * run and clears the count.
 */
#include "game/hub/widgets/Anim_FX.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"

REGISTER_CLASS(Anim_FX);

void Anim_FX::Describe(Schema<Anim_FX>& schema) {
    schema.Field("anim", &Anim_FX::anim)
        .Field("AS", &Anim_FX::AS)
        .Field("text_Count", &Anim_FX::text_Count)
        .Operation("RestartFX", &Anim_FX::RestartFX)
        .Operation("RestartSideFX", &Anim_FX::RestartSideFX)
        .Operation("StopFX", &Anim_FX::StopFX)
        .Operation("EndAnimation", &Anim_FX::EndAnimation);
}

void Anim_FX::FindParts() {
    if (!anim) anim = node->GetInChildren<Animator>(Hidden::Include);
    if (!AS) AS = node->GetInChildren<AudioSource>(Hidden::Include);
    if (!text_Count) text_Count = node->GetInChildren<Text>(Hidden::Include);
}

void Anim_FX::RestartFX() {
    FindParts();
    // Hidden first, so that showing it is a fresh start even when it is already up.
    node->Hide();
    node->Show();
    anim->Rebind();
    anim->SetTrigger("START");
    if (AS) AS->Play();
}

void Anim_FX::RestartSideFX() {
    FindParts();
    // Read before RestartFX shows the node. Three calls in a row give no text, then the labels for
    // 2 and 3.
    const bool isRepeat = node->IsShown();
    count = isRepeat ? count + 1 : 1;
    text_Count->SetText(isRepeat ? AmountLabel(count) : "");
    if (!isRepeat) RestartFX();
}

void Anim_FX::EndAnimation() {
    count = 0;
    node->Hide();
}
