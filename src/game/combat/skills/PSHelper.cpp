#include "game/combat/skills/PSHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Particles.h"

REGISTER_CLASS(PSHelper);

const List<Ref<Particles>>& PSHelper::Systems() {
    if (PSArray.empty()) PSArray = node->GetAllInChildren<Particles>(Hidden::Include);
    return PSArray;
}

void PSHelper::Play() {
    for (const Ref<Particles>& particles : Systems()) particles->Play();
}

void PSHelper::Stop() {
    for (const Ref<Particles>& particles : Systems()) particles->Stop();
}

void PSHelper::PlayPSSFX() {
    if (const Ref<AudioSource> sound = GetSound()) sound->Play();
}

void PSHelper::SetDuration(float duration) {
    for (const Ref<Particles>& particles : Systems())
        if (!particles->IsPlaying()) particles->SetDuration(duration);
}

void PSHelper::Restart(float duration) {
    for (const Ref<Particles>& particles : Systems()) {
        particles->Clear();
        particles->SetDuration(duration);
        particles->Play();
    }
}

Ref<AudioSource> PSHelper::GetSound() const {
    return Get<AudioSource>();
}
