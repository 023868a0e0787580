/*
 * Mixes the current channels into stereo float frames, either when the device's thread asks for
 * them or when Render is called. Follow brings the channels in line with the list of orders, and
 * takes the device lock because Fill changes the same channels. Samples are made in a task behind
 * a shared future, which Advance only polls, so mixing does not wait for synthesis. Gains move in
 * small steps, and a channel that is no longer ordered is dropped only once it has faded to
 * nothing.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "base/Log.h"

namespace {

constexpr int BufferFrames = 512;
// A change from 0 to 1 takes 256 frames, about 6 ms, which is short but free of clicks.
constexpr float GainChangePerFrame = 1.0f / 256;
// A hundred enemies that are hit at once must not be a hundred times as loud. A copy that has only just begun leaves
// no room for another, and one counts against the others until it has played for a quarter of a second.
constexpr int MaxCopiesOfASound = 4;
// Compared with a channel's position, which counts samples of the sound: 1323 of them, passed in
// 15 ms rather than 30 at a rate of 2.
constexpr double MinFramesBetweenCopies = 0.03 * SampleRate;
constexpr float Ceiling = 0.9f;
constexpr double FramesThatACopyCounts = 0.25 * SampleRate;

bool IsReady(const std::shared_future<Samples>& samples) {
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Holds back what is written to standard error while it lives. On a machine without a sound card the sound
// library's back ends each write lines of their own that read like a failure of the game.
class QuietStandardError {
public:
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        // Flushed before the switch, so that text already waiting still reaches the real output.
        // The switch holds for the whole process, other threads included.
        std::fflush(stderr);
        if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    const QuietStandardError quiet;  // outlives the mixer below, whose failure shuts the back ends down again
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Made only after the subsystem has started, because the destructor shuts it down on each
    // return below.
    std::unique_ptr<Mixer> mixer(new Mixer);
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback =
                                   [](void* self, Uint8* bytes, int size) {
                                       static_cast<Mixer*>(self)->Fill({reinterpret_cast<Vec2*>(bytes),
                                                                        static_cast<std::size_t>(size) / sizeof(Vec2)});
                                   },
                               .userdata = mixer.get()};
    // The last 0 allows no departure from the format, so SDL converts where the hardware differs
    // and Fill can count on stereo floats. The device opens paused, and the callback starts with
    // the call that unpauses it.
    mixer->device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!mixer->device) return nullptr;
    SDL_PauseAudioDevice(mixer->device, 0);
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenOffline() {
    std::unique_ptr<Mixer> mixer(new Mixer);
    mixer->isOffline = true;
    return mixer;
}

Mixer::~Mixer() {
    if (isOffline) return;
    // Closing waits for a running callback to end, so the channels are not destroyed while Fill
    // uses them.
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t Mixer::Render(std::span<Vec2> output) {
    return Fill(output);
}

// Ids must rise along the list and from call to call, since one at or below lastStartedId is taken
// as already started. With 4 as the last id, a list of 7 then 5 would start 7 and pass over 5.
void Mixer::Follow(const List<Order>& orders) {
    if (!isOffline) SDL_LockAudioDevice(device);
    for (Channel& channel : channels) {
        const auto order = std::ranges::find(orders, channel.order.id, &Order::id);
        // Worked out afresh on each call, so an order that returns before its fade is over carries
        // on from where it was.
        channel.isEnding = order == orders.end();
        if (!channel.isEnding) channel.order = *order;
    }
    std::erase_if(channels, [](const Channel& channel) { return channel.isEnding && channel.gain == 0; });
    for (const Order& order : orders) {
        if (order.id <= lastStartedId) continue;
        // Set before the crowding test, so an order that is turned away is not tried again later,
        // when it would be out of time.
        lastStartedId = order.id;
        // A new channel begins at its full gain, which keeps its attack sharp. One that begins at
        // rate 0 starts from silence and fades in when it gets moving.
        if (!IsCrowdedOut(order))
            channels.push_back({order, SamplesOf(*order.sound), 0, order.rate > 0 ? order.gain : 0});
    }
    if (!isOffline) SDL_UnlockAudioDevice(device);

    // Music is large, and is made again when it is next wanted.
    std::erase_if(cache, [&](const auto& entry) {
        // Channels hold their own copy of the future, so music that is still fading keeps its
        // samples. Readiness is asked first because letting go of the last future of a running
        // task would block until it ended.
        const auto isPlaying = [&](const Order& order) { return order.sound == entry.first; };
        return entry.first->IsLoop() && IsReady(entry.second) && std::ranges::none_of(orders, isPlaying);
    });
}

bool Mixer::IsCrowdedOut(const Order& order) const {
    int copies = 0;
    // One copy at position 500 counts as four and shuts out the next. Copies at 2000, 5000 and
    // 9000 count as three and leave room for one more; past 11025 a copy counts for nothing.
    for (const Channel& channel : channels)
        if (channel.order.sound == order.sound && !channel.isEnding)
            copies += channel.position < MinFramesBetweenCopies ? MaxCopiesOfASound
                                                                : channel.position < FramesThatACopyCounts;
    return copies >= MaxCopiesOfASound;
}

std::shared_future<Samples> Mixer::SamplesOf(const Sound& sound) {
    std::shared_future<Samples>& samples = cache[&sound];
    if (samples.valid()) return samples;
    // The async policy matters: a deferred task would never report itself ready to IsReady. The
    // task refers to the sound, which must outlive it.
    samples = std::async(std::launch::async, [&sound] {
        try {
            return Synthesise(sound);
        } catch (const AssetError& error) {
            Log::Error("{}", error.what());
            // Empty samples are cached like others, so a broken recipe is silent instead of being
            // tried again at each playing.
            return Samples();
        }
    });
    if (isOffline) samples.wait();
    return samples;
}

std::size_t Mixer::Fill(std::span<Vec2> output) {
    std::ranges::fill(output, Vec2(0));
    for (Channel& channel : channels) Advance(channel, output);
    std::size_t overCeiling = 0;
    for (Vec2& frame : output) {
        // Counted before tanh, which brings each side back within 1. A frame counts once even if
        // both sides are over.
        overCeiling += std::max(std::abs(frame.x), std::abs(frame.y)) > Ceiling;
        frame = glm::tanh(frame);
    }
    return overCeiling;
}

void Mixer::Advance(Channel& channel, std::span<Vec2> output) {
    const float wantedGain = channel.isEnding || channel.order.rate == 0 ? 0 : channel.order.gain;
    if (!IsReady(channel.samples) || channel.samples.get().empty()) {
        // Nothing can be heard yet, so the gain may jump. This also lets a channel that ends
        // before its samples arrive reach 0 and be removed by Follow.
        channel.gain = wantedGain;
        return;
    }
    const Samples& samples = channel.samples.get();
    for (Vec2& frame : output) {
        channel.gain = MoveTowards(channel.gain, wantedGain, GainChangePerFrame);
        const auto index = static_cast<std::size_t>(channel.position);
        // Goes on rather than leaving the loop, so that the gain still moves after the sound's end
        // and can reach 0.
        if (index >= samples.size() && !channel.order.isLooping) continue;
        // Position 10.25 gives three quarters of sample 10 and a quarter of sample 11. In a loop
        // the last sample blends into the first.
        const auto between = static_cast<float>(channel.position - static_cast<double>(index));
        frame +=
            channel.gain * glm::mix(samples[index % samples.size()], samples[(index + 1) % samples.size()], between);
        channel.position += channel.order.rate;
    }
}
