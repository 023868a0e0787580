/*
 * Runs the life of one effect on a node and hands its state to EffectPainter. Play stamps the
 * start time, OnLateFrame watches the age and ends the play, and Draw passes on the age, seed and
 * emission end from which the picture is worked out. While isAlive is set, `effect` is not null,
 * and the code that runs during a play relies on that.
 */
#include "engine/render/Particles.h"

#include <limits>

#include "engine/render/EffectPainter.h"
#include "engine/render/ModelRenderer.h"

REGISTER_CLASS(Particles);

void Particles::Describe(Schema<Particles>& schema) {
    schema.Property("effect", &Particles::SetEffect).Field("color", &Particles::color);
    schema.Field("playsOnShow", &Particles::playsOnShow).Field("whenDone", &Particles::whenDone);
    schema.Field("duration", &Particles::duration).Field("body", &Particles::body);
    schema.Operation("Play", &Particles::Play).Operation("Stop", &Particles::Stop);
}

void Particles::SetEffect(const EffectName& name) {
    effect = name.empty() ? nullptr : &Effect::Named(name);
    // Taking the effect away ends the play, since EmissionEnd, OnLateFrame and Draw dereference it
    // unchecked. Swapping in another effect lets the play go on at its current age.
    isAlive &= effect != nullptr;
}

void Particles::OnShow() {
    if (playsOnShow) Play();
}

void Particles::Play() {
    // A stopped loop no longer counts as playing, so it can start again while its last particles
    // are in the air; Clear drops those.
    if (!effect || !IsActive() || (effect->loops && IsPlaying())) return;
    Clear();
    isAlive = true;
    startTime = Time::Now();
    ++playCount;
}

void Particles::Stop() {
    // A second Stop changes nothing, so the first stop's age stands.
    if (IsPlaying()) stopAge = Age();
}

void Particles::Clear() {
    isAlive = false;
    stopAge.reset();
    path.Clear();
}

bool Particles::IsPlaying() const {
    return isAlive && !stopAge;
}

float Particles::Duration() const {
    return duration.value_or(effect ? effect->duration : 0);
}

// A loop that was given a duration of its own ends with it.
float Particles::EmissionEnd() const {
    // A duration of 2 stopped at 0.5 gives 0.5. An unstopped loop without its own duration gives
    // infinity, so OnLateFrame never finishes it.
    const float planned = effect->loops && !duration ? std::numeric_limits<float>::infinity() : Duration();
    return std::min(planned, stopAge.value_or(planned));
}

void Particles::OnLateFrame() {
    if (!isAlive) return;
    if (effect->leavesBehind) path.Record(Age(), node->DrawPosition(), effect->longestLife);
    // Emission ending at 1 with a longest life of 0.5 lasts until 1.5, unless the bursts or the
    // steady fade run longer.
    if (Age() < std::max(effect->burstEnd, EmissionEnd() + std::max(effect->longestLife, EffectPainter::SteadyFade)))
        return;
    Clear();
    if (whenDone == WhenDone::Hide) node->Hide();
    if (whenDone == WhenDone::Destroy) node->Destroy();
}

Ref<ModelRenderer> Particles::FindBody() {
    if (body) return body;
    // Starts at the node itself, then looks below each ancestor in turn, so a model on a
    // neighbouring branch can be found.
    for (Ref<Node> above = node; above; above = above->Parent())
        if (const auto model = above->GetInChildren<ModelRenderer>()) return model;
    return {};
}

void Particles::Draw(DrawList& list) {
    if (!isAlive) return;
    std::optional<PlacedMesh> placed;
    if (const auto model = effect->needsBody ? FindBody() : nullptr; model && model->GetMesh())
        placed.emplace(model->Placed());

    // A loop keeps the effect's own duration here; one set on the node only moves emissionEnd. The
    // seed holds the node's id above the low 32 bits and the play count in them, so replays
    // differ.
    EffectPainter{.list = list,
                  .effect = *effect,
                  .color = color.value_or(effect->color),
                  .position = node->DrawPosition(),
                  .rotation = node->DrawRotation(),
                  .scale = node->WorldScale() * effect->scale,
                  .age = Age(),
                  .duration = effect->loops ? effect->duration : Duration(),
                  .emissionEnd = EmissionEnd(),
                  .seed = std::uint64_t(node->Id()) << 32 | playCount,
                  .body = placed ? &*placed : nullptr,
                  .path = &path}
        .Paint();
}
