/*
 * Checks that sounds keep their timing, pausing and mixing without a sound card. Sources are built
 * from XML attributes, frames are run, and then either their playing state or a recording of the
 * mix is examined. Two tests stand apart: one measures the synthesiser's frequency, the other
 * captures what opening the device prints to standard error.
 */
#include "engine/audio/Audio.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "support/EngineTest.h"

namespace {

using AudioTest = EngineTest;

Ref<AudioSource> Source(const std::string& attributes) {
    return Make("<node><AudioSource " + attributes + "/></node>")->Get<AudioSource>();
}

TEST_F(AudioTest, ASourcePlaysForItsSoundsLengthWithNoDevice) {
    const auto once = Source("sound='explosion' play-on-show='true'");
    const auto fast = Source("sound='explosion' play-on-show='true' pitch='4'");
    const auto loop = Source("sound='explosion' play-on-show='true' loop='true'");
    // The sound lasts between half a second and a second. At pitch 4 it is over in a quarter of
    // that, so by now only the fast source has ended.
    RunSeconds(0.5f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    loop->node->Hide();
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(AudioTest, ThePauseHoldsAllButTheSourceThatIgnoresIt) {
    const auto held = Source("sound='explosion' play-on-show='true'");
    const auto free = Source("sound='explosion' play-on-show='true'");
    free->ignoresPause = true;
    Engine::Use<Audio>().SetPaused(true);
    const auto late = Source("sound='explosion' play-on-show='true'");
    // Two seconds are longer than the sound. The held source still plays because its position
    // stood still, the free one has run out, and the one shown during the pause never began.
    RunSeconds(2);
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_FALSE(free->IsPlaying());
    EXPECT_FALSE(late->IsPlaying()) << "it would otherwise sound when the pause ends";
}

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const Vec2 frame : samples) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

// As a pool's first showing does, and a hundred enemies hit at once.
TEST_F(AudioTest, WhatStopsAtOnceIsNotHeardAndACrowdOfOneSoundIsHeardAsOne) {
    Audio& audio = Engine::Use<Audio>();
    // Shown and hidden before any frame runs, so it must not count as heard.
    Source("sound='explosion' play-on-show='true'")->node->Hide();
    RunSeconds(0.1f);
    EXPECT_FALSE(audio.Heard().contains("explosion"));

    float peaks[2] = {};
    for (const int copies : {1, 20}) {
        audio.StartRecording();
        for (int copy = 0; copy < copies; ++copy) Source("sound='explosion' play-on-show='true'");
        RunSeconds(1);
        // Index 0 holds the peak of one copy, index 1 that of twenty.
        peaks[copies > 1] = PeakOf(audio.StopRecording().samples);
    }
    // One and twenty copies; the source hidden at once is not among them.
    EXPECT_EQ(audio.Heard().at("explosion"), 21);
    EXPECT_GT(peaks[0], 0.1f);
    // Added up plainly, twenty copies in step would be far louder than one.
    EXPECT_NEAR(peaks[1], peaks[0], 0.01f);
}

TEST(Synthesiser, ANoteHasItsFrequency) {
    const Samples samples = Synthesise(Tone{.pitch = Vec2(2), .sustain = 1, .release = 0.001f}, 220, 1);
    int rises = 0;
    // Counts upward crossings of zero, one per cycle. Pitch 2 on a base of 220 gives 440 in one
    // second, and the tolerance of 1 covers a cycle cut off at either end.
    for (std::size_t index = 1; index < samples.size(); ++index)
        rises += samples[index - 1].x < 0 && samples[index].x >= 0;
    EXPECT_NEAR(rises, 440, 1);
}

}  // namespace

// A machine without a sound card makes the sound library's back ends complain at length; a player should see one
// plain line, and the game goes on silent.
TEST_F(AudioTest, OpeningWithNoDeviceSaysSoInOneLine) {
    // Text already buffered must go to the real stream, not into the capture.
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    // Redirects the descriptor itself, so that output from C libraries, which bypass the game's
    // own log, is caught as well.
    dup2(fileno(capture), STDERR_FILENO);
    Engine::Use<Audio>().OpenDevice();
    // Pushes buffered text into the capture before the descriptor is put back. The order matters,
    // and restoring comes before the checks so that their failures are visible.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    std::fseek(capture, 0, SEEK_SET);
    List<std::string> lines;
    // A line longer than the buffer comes back in pieces and would count as several.
    for (char line[512]; std::fgets(line, sizeof line, capture);) lines.push_back(line);
    std::fclose(capture);
    EXPECT_LE(lines.Count(), 1) << fmt::format("{}", fmt::join(lines, ""));
    for (const std::string& line : lines) EXPECT_EQ(line.find("ALSA"), std::string::npos) << line;

    const auto source = Source("sound='explosion' play-on-show='true'");
    RunSeconds(0.1f);
    EXPECT_TRUE(source->IsPlaying());
}
