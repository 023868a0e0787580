/*
 * Turns a view by a quick swing that dies away after a shake. Shake only stores the jolt and its
 * start in real time; Strength and Shaken work out the rest from the clock at each call.
 */
#include "engine/render/CameraShaker.h"

REGISTER_CLASS(CameraShaker);

void CameraShaker::Jolt::Describe(Schema<Jolt>& schema) {
    schema.Field("degrees", &Jolt::degrees).Field("seconds", &Jolt::seconds);
}

void CameraShaker::Describe(Schema<CameraShaker>& schema) {
    schema.Field("presets", &CameraShaker::presets);
}

void CameraShaker::Shake(ShakePreset preset) {
    const Jolt& jolt = presets[static_cast<int>(preset)];
    // Compared with what is left of the swing: 0.25 seconds into a jolt of 0.9 degrees and 0.5
    // seconds that is 0.9 * 0.5 * 0.5 = 0.225, so 0.3 takes over and 0.12 is dropped.
    if (jolt.degrees < Strength()) return;
    current = jolt;
    startTime = Time::RealNow();
}

float CameraShaker::Strength() const {
    const float left = Clamp01(1 - float(Time::RealNow() - startTime) / current.seconds);
    return current.degrees * left * left;
}

View CameraShaker::Shaken(View view) const {
    // Three rates with no common beat, in radians a second, so that the swing never looks regular.
    constexpr glm::dvec3 Rates{71, 53, 89};
    view.rotation *= FromEuler(Vec3(glm::sin(Rates * Time::RealNow())) * Strength());
    return view;
}
