#pragma once

#include "engine/scene/Component.h"

class Animator;
class AudioSource;
class Text;

// A banner that plays its animator's "START" and its sound, and hides at the clip's event EndAnimation. Parts that are
// not set are looked for on and below its node.
class Anim_FX : public Component {
public:
    static void Describe(Schema<Anim_FX>& schema);

    void RestartFX();
    // While the banner shows, this only counts the repeats.
    void RestartSideFX();
    void StopFX() { node->Hide(); }
    void EndAnimation();

private:
    void FindParts();

    Ref<Animator> anim;
    Ref<AudioSource> AS;
    Ref<Text> text_Count;
    int count = 0;
};
