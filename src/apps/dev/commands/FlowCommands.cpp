// Waiting, expecting and looking.
#include "apps/dev/Script.h"
#include "base/Clock.h"
#include "base/Format.h"

namespace {

// Lets a script pass time, check what it finds and move the calendar. `wait`, `expect` and `print`
// all turn their words into a Condition: the first plays frames until it holds, the second asks
// once, and the third only reads its value. A command fails by throwing. The clock commands play
// no frames, so the game meets the new time when a later line runs it.
constexpr float DefaultWaitLimit = 30;

// A first word that is a number settles the matter: `wait 0.5` plays half a second, and no
// condition is read.
void Wait(Playthrough& play, const Arguments& arguments) {
    if (const auto seconds = TryNumber(arguments[0])) return play.RunSeconds(static_cast<float>(*seconds));
    Arguments words = arguments;
    float limit = DefaultWaitLimit;
    // More than two words are required so that at least one is left as the condition. Of four
    // words ending in "within 5", two remain and the limit is 5 seconds.
    if (words.Count() > 2 && words[words.Count() - 2] == "within") {
        limit = ToFloat(words.back());
        words.resize(words.size() - 2);
    }
    const Condition condition(words);
    if (!play.RunUntil([&] { return condition.Holds(play); }, limit))
        throw std::runtime_error(fmt::format("still \"{}\" after {} s", condition.Value(play), limit));
}

const Command waitFor("wait CONDITION...",
                      "Plays on for a number of seconds, or until a condition holds [within SECONDS].", Wait);

const Command expect("expect CONDITION...", "Fails unless the condition holds now.",
                     [](Playthrough& play, const Arguments& words) {
                         // No frame is played, so something still on its way needs `wait` instead.
                         const Condition condition(words);
                         if (!condition.Holds(play))
                             throw std::runtime_error("found \"" + condition.Value(play) + "\"");
                     });

const Command print("print PROBE...", "Prints a probe's value.", [](Playthrough& play, const Arguments& words) {
    fmt::print("{}: {}\n", Join(words, " "), Condition(words).Value(play));
});

const Command repeat("repeat COUNT COMMAND...", "Runs a command several times.",
                     [](Playthrough& play, const Arguments& words) {
                         // `repeat 3 back` runs `back` three times. A count of zero or less runs
                         // nothing, and an error ends the rest.
                         for (int left = ToInt(words[0]); left > 0; --left)
                             RunCommand(play, {words.begin() + 1, words.end()});
                     });

const Command screenshot("screenshot NAME", "Writes NAME.png into the folder of --pictures, if one is given.",
                         [](Playthrough& play, const Arguments& arguments) { play.Screenshot(arguments[0]); });

const Command setClock("clock set TIME", "Sets the calendar clock, of the device and the service, to a UTC time.",
                       [](Playthrough&, const Arguments& arguments) {
                           const auto time = DateTime::Parse(arguments[0]);
                           // Checked before the clock is touched, so a text that cannot be read
                           // leaves the time as it was.
                           if (!time) throw std::runtime_error("expected a time such as 2026-01-07T12:00:00");
                           Clock::Set(time);
                       });

const Command skip("clock skip HOURS", "Lets the calendar clock jump.", [](Playthrough&, const Arguments& arguments) {
    // Part hours work: 1.5 moves the clock on by 5400 seconds.
    Clock::Advance(ToFloat(arguments[0]) * DateTime::SecondsPerHour);
});

const Command zone("clock zone HOURS", "Sets the device's time zone, east of UTC.",
                   [](Playthrough&, const Arguments& arguments) {
                       // The zone is kept in whole minutes: 5.5 gives 330, and -3.5 gives -210.
                       Clock::SetZone(RoundToInt(ToFloat(arguments[0]) * 60));
                   });

}  // namespace
