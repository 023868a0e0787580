/*
 * Synthesises each sound recipe and measures the samples, so that silence, broken numbers and
 * clicking loops are found without listening. Samples can also be written as a WAV file, by the
 * tool from a named sound or by the commands from what the game played. Saving stops the
 * recording, so `record sound` has to come before each `save sound`.
 */
#include <fstream>

#include "apps/dev/Registry.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synthesiser.h"

namespace {

// The jump from a loop's end to its start may be no greater than those just around it.
bool ClicksAtTheLoop(const Samples& samples) {
    // Indices wrap round, so with 1000 samples jumpAt(1000) measures from sample 999 to sample 0,
    // and the loop below covers the jumps at 801 to 999 and 1001 to 1199. It needs at least 200
    // samples, so that no index falls below 1.
    constexpr std::size_t Around = 200;
    const auto jumpAt = [&](std::size_t index) {
        return Length(samples[index % samples.size()] - samples[(index - 1) % samples.size()]);
    };
    float greatest = 0;
    for (std::size_t away = 1; away < Around; ++away)
        greatest = std::max({greatest, jumpAt(samples.size() - away), jumpAt(samples.size() + away)});
    // Measured against its neighbours and not a fixed limit, so a harsh sound that jumps
    // everywhere is not faulted. An equal jump passes.
    return jumpAt(samples.size()) > greatest;
}

void CheckSound(const std::string& name, const Data& entry) {
    const Sound& sound = Sound::Named(name);
    const Samples samples = Synthesise(sound);
    float peak = 0;
    for (const Vec2 sample : samples) {
        // A NaN or infinity in either channel makes the sum non-finite, so one test serves both.
        // The peak would not reveal a NaN, because std::max passes over it here.
        if (!std::isfinite(sample.x + sample.y)) entry.Fail(name + " has a tone without a length or a pitch");
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    }
    if (peak < 0.01f) entry.Fail(name + " is silent");
    if (sound.IsLoop() && ClicksAtTheLoop(samples)) entry.Fail(name + " clicks where it loops");
    for (const MusicPart& part : sound.parts) {
        // How often the part's words are played through in one section. With 16 beats and a step
        // of 0.5, 8 words give 4 rounds and pass, while 6 words give 5.33 and fail in a loop.
        const float rounds =
            static_cast<float>(sound.SectionBeats()) / (static_cast<float>(Sound::WordsOf(part).Count()) * part.step);
        if (sound.IsLoop() && rounds != std::floor(rounds)) part.notes.Fail("these notes do not fill a section evenly");
    }
}

void WriteWaveFile(const Samples& samples, const std::string& path) {
    const auto size = static_cast<std::uint32_t>(samples.size() * sizeof(Vec2));
    // The members stand in file order and each falls on its own alignment, so the 44 bytes have no
    // padding and can be written as they are; a reordered or added member could break that. The
    // RIFF size leaves out the first 8 bytes, hence 36 plus the data: 100 samples of 8 bytes give
    // 836.
    const struct {
        char riff[4] = {'R', 'I', 'F', 'F'};
        std::uint32_t riffSize;
        char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        std::uint32_t formatSize = 16;
        std::uint16_t floatFormat = 3, channels = 2;
        std::uint32_t rate = SampleRate, bytesPerSecond = SampleRate * sizeof(Vec2);
        std::uint16_t frameSize = sizeof(Vec2), bits = 32;
        char data[4] = {'d', 'a', 't', 'a'};
        std::uint32_t dataSize;
    } header{.riffSize = 36 + size, .dataSize = size};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof(header))
        .write(reinterpret_cast<const char*>(samples.data()), size);
    // Flushing brings out an unopened path or a full disk here; the stream's destructor would not
    // report it.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

int WriteWave(const ToolOptions& options) {
    WriteWaveFile(Synthesise(Sound::Named(options.Get("NAME"))), options.Get("FILE"));
    return 0;
}

void SaveRecording(Playthrough&, const Arguments& arguments) {
    const Audio::Recording recording = Engine::Use<Audio>().StopRecording();
    // This also keeps the percentage below from dividing by zero.
    if (recording.samples.empty()) throw std::runtime_error("nothing was recorded: `record sound` starts it");
    float peak = 0;
    for (const Vec2 frame : recording.samples) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    // Written before the figures are printed, so a failed write prints none.
    WriteWaveFile(recording.samples, arguments[0]);
    fmt::print("recording: {:.1f} s, peak {:.2f}, {:.2f} % of it past the ceiling before it was softened\n",
               static_cast<double>(recording.samples.size()) / SampleRate, peak,
               100.0 * static_cast<double>(recording.softened) / static_cast<double>(recording.samples.size()));
}

const Check sounds("sounds", "Every recipe is audible, and every loop is seamless.", [](Playthrough&) {
    for (const auto& [name, entry] : Assets::Catalog("sounds").Entries()) {
        try {
            CheckSound(name, entry);
        } catch (const AssetError& error) {
            Log::Error("{}", error.what());
        }
    }
});

const NameCheck soundNames(AssetKind::Sound,
                           [](const std::string& name) { return Assets::Catalog("sounds").Find(name) != nullptr; });

const Tool sound("sound NAME FILE", "Writes a sound as a WAV file", WriteWave);

const Command record("record sound", "Mixes what the game plays from now on, as a listener would hear it.",
                     [](Playthrough&, const Arguments&) { Engine::Use<Audio>().StartRecording(); });
const Command save("save sound FILE", "Writes what was mixed since `record sound` as a WAV file, and measures it.",
                   SaveRecording);

}  // namespace
