/*
 * Keeps one entry per track target, shared by all clips that drive it. Drive writes the current
 * values, blended from `fadeStart` during a fade. Leave must come between two clips, as it turns
 * the last written values into those starts.
 */
#include "engine/animation/FieldDriver.h"

void FieldDriver::Drive(Node& node, const Clip& clip, float time, float fadedIn) {
    for (const Track& track : clip.tracks) {
        Field& field = FieldOf(node, track);
        const Track::Value value = track.At(time);
        // A field that has no start to fade from takes the track's value at once.
        const bool isFading = fadedIn < 1 && field.fadeStart && value.count > 0;
        Write(field, isFading ? field.fadeStart->Towards(value, fadedIn) : value);
    }
}

// A field not written since the previous Leave keeps its older start.
void FieldDriver::Leave(Node& node, const Clip& clip, const Clip& next) {
    for (const Track& track : clip.tracks)
        if (std::ranges::find(next.tracks, track.Target(), &Track::Target) == next.tracks.end())
            Write(FieldOf(node, track), track.At(clip.length));
    // Code may have set a field since, so the next clip writes each of its own at least once.
    for (auto& [target, field] : fields)
        if (field.written) field.fadeStart = std::exchange(field.written, std::nullopt);
}

FieldDriver::Field& FieldDriver::FieldOf(Node& node, const Track& track) {
    // Binding happens once per target, and the writers are then reused for every later clip.
    const auto [entry, isNew] = fields.try_emplace(track.Target());
    if (isNew) entry->second.writers = track.Bind(node);
    return entry->second;
}

void FieldDriver::Write(Field& field, const Track::Value& value) {
    if (field.written == value) return;
    field.written = value;
    const Data data = value.ToData();
    for (const Track::Writer& write : field.writers) write(data);
}
