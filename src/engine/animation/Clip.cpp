/*
 * Builds a clip from data and tells what it shows at a given time. The constructor reads keys,
 * tracks and events, then settles the length and closes a loop. It also enforces the order of
 * times and a positive length for loops, on which TimeAfter and Sample depend without checking
 * again.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/Schema.h"

namespace {

struct ClipEntry {
    static void Describe(Schema<ClipEntry>& schema) {
        schema.Field("length", &ClipEntry::length).Field("loop", &ClipEntry::isLoop).Field("ease", &ClipEntry::ease);
        schema.Field("keys", &ClipEntry::keys).Field("tracks", &ClipEntry::tracks).Field("events", &ClipEntry::events);
    }

    std::optional<float> length;
    bool isLoop = false;
    Data ease{"smooth"};
    List<Data> keys;
    Data tracks{Data::Kind::Map, {}};
    List<Data> events;
};

// The key is a copy, because its time and easing are removed from it: whatever remains is read as
// the posture.
Clip::Key ReadKey(Data key, const Data& usualEase, const Cast& cast) {
    const float time = key["t"].AsFloat();
    const Easing easing = ReadEasing(key.Find("ease") ? key["ease"] : usualEase);
    key.Remove("t");
    key.Remove("ease");
    return {time, easing, Posture(key, cast)};
}

// For example, [0.3, Strike, 5] calls Strike at 0.3 with the one argument 5.
Clip::Cue ReadCue(const Data& event) {
    const List<Data> items = event.AsList();
    if (items.Count() < 2 || items[0].AsFloat() < 0) event.Expected("[time, operation] or [time, operation, argument]");
    return {items[0].AsFloat(), items[1], {items.begin() + 2, items.end()}};
}

}  // namespace

Clip::Clip(const Data& nameOrEntry, const Cast& cast) {
    const Data& data = nameOrEntry.IsMap() ? nameOrEntry : cast.Find("clips", nameOrEntry);
    const auto entry = Read<ClipEntry>(data);
    for (const Data& key : entry.keys) keys.push_back(ReadKey(key, entry.ease, cast));
    for (const auto& [target, trackKeys] : entry.tracks.Members()) tracks.emplace_back(target, trackKeys);
    for (const Data& event : entry.events) events.push_back(ReadCue(event));
    // Equal times pass. Sample's binary search needs the keys sorted.
    if (!std::ranges::is_sorted(keys, {}, &Key::time) || !std::ranges::is_sorted(events, {}, &Cue::time))
        data.Fail("a clip's keys and events are written in the order of their times");

    float lastTime = std::max(keys.empty() ? 0 : keys.back().time, events.empty() ? 0 : events.back().time);
    for (const Track& track : tracks) lastTime = std::max(lastTime, track.Length());
    // With the last key at 0.6, an event at 0.8 and no length given, the clip lasts 0.8.
    length = entry.length.value_or(lastTime);
    isLoop = entry.isLoop;
    if (length < lastTime) data.Fail("this clip ends before its last key or event");
    // TimeAfter divides by the length of a loop, and fmod by 0 gives no number.
    if (isLoop && length <= 0) data.Fail("a loop needs a length");
    // Leads the loop back to its start: with keys at 0 and 0.5 and a length of 1, the first
    // posture is added again at 1, so the second half returns to it.
    if (isLoop && !keys.empty() && keys.back().time < length) keys.push_back({length, keys[0].easing, keys[0].posture});
}

float Clip::TimeAfter(double seconds) const {
    // At a length of 1.5, 4 seconds give 1 in a loop and 1.5 otherwise.
    return static_cast<float>(isLoop ? std::fmod(seconds, length) : std::min<double>(seconds, length));
}

void Clip::Sample(float time, std::span<BonePose> pose) const {
    if (keys.empty()) return;
    // The first key later than `time`, so the two times below always differ and the division is
    // sound. Before the first key and from the last one on, a single posture holds. Between keys
    // at 0 and 1, time 0.25 gives 0.15625 with smooth easing.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& last = next == keys.begin() ? *next : *(next - 1);
    if (next == keys.begin() || next == keys.end()) return last.posture.Sample(last.posture, 0, pose);
    last.posture.Sample(next->posture, next->easing((time - last.time) / (next->time - last.time)), pose);
}
