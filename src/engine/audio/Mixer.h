#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/audio/Synthesiser.h"

// Feeds the audio device. A sound is synthesised on another thread when it is first wanted, and starts once it is
// ready.
class Mixer {
public:
    struct Order {
        int id;
        const Sound* sound;
        float gain;
        float rate;
        bool isLooping;
    };

    // Null when there is no device.
    static std::unique_ptr<Mixer> Open();
    // For the tools: a mixer with no device, whose output is taken with Render. It waits for each sound to be made.
    static std::unique_ptr<Mixer> OpenOffline();
    ~Mixer();

    // Plays exactly these from now on: new ones start, and those that are no longer named fade out.
    void Follow(const List<Order>& orders);
    // The next frames, as a device would have them. Answers how many went past the synthesiser's ceiling before the
    // mix was softened.
    std::size_t Render(std::span<Vec2> output);

private:
    struct Channel {
        Order order;
        std::shared_future<Samples> samples;
        double position = 0;
        float gain = 0;
        bool isEnding = false;
    };

    Mixer() = default;
    bool IsCrowdedOut(const Order& order) const;
    std::shared_future<Samples> SamplesOf(const Sound& sound);
    std::size_t Fill(std::span<Vec2> output);
    static void Advance(Channel& channel, std::span<Vec2> output);

    unsigned device = 0;
    bool isOffline = false;
    int lastStartedId = 0;
    std::map<const Sound*, std::shared_future<Samples>> cache;
    std::vector<Channel> channels;  // shared with the device's thread, under its lock
};
