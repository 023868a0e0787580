/*
 * Splits each line of a script into words and picks the registered ability whose usage line fits
 * them best. RunScript fills in the parameters and handles include itself; other lines go to
 * RunCommand, which runs the command and then throws if the game has logged an error. A Condition
 * matches a Probe in the same way, but allows words to be left over and reads them as the
 * comparison and the wanted value.
 */
#include "apps/dev/Script.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "base/Format.h"

namespace {

// Words are parted by blanks unless they are in double quotes; a # at the start of a word begins a comment.
List<std::string> WordsOf(const std::string& line) {
    List<std::string> words;
    std::istringstream stream(line);
    // The blanks are skipped before the peek, so the # in a#b belongs to the word. A quoted "#1"
    // is a word too, because the peek sees the quote.
    for (std::string word; stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

struct Match {
    Arguments arguments;
    int wordCount = 0;
    int literalCount = 0;
};

// Matches the start of the words against a usage line.
std::optional<Match> MatchUsage(const std::string& usage, const List<std::string>& words) {
    Match match;
    for (const std::string& part : Words(usage)) {
        // The words have run out, which is a match only if the next part is optional. "hide PATH"
        // does not fit a lone "hide", and WORD... needs at least one word unless it is in
        // brackets.
        if (!words.HasIndex(match.wordCount)) return part.starts_with('[') ? std::optional(match) : std::nullopt;
        const std::string& word = words[match.wordCount++];
        if (part.find("...") != std::string::npos) {
            // wordCount has already moved past the current word, so the -1 takes that word along.
            match.arguments.insert(match.arguments.end(), words.begin() + match.wordCount - 1, words.end());
            match.wordCount = words.Count();
        } else if (std::islower(part.front())) {
            if (part != word) return std::nullopt;
            ++match.literalCount;
        } else {
            if (part.find('.') != std::string::npos && word.find('.') == std::string::npos) return std::nullopt;
            match.arguments.push_back(word);
        }
    }
    return match;
}

// Of the abilities that fit, the one whose usage spells out the most words.
template <class Kind>
std::pair<const Kind*, Match> BestMatch(const List<std::string>& words, bool mustUseAllWords) {
    std::pair<const Kind*, Match> best;
    List<std::string> nearMisses;
    for (const auto& [usage, ability] : Kind::All()) {
        const auto match = MatchUsage(usage, words);
        const bool fits = match && (!mustUseAllWords || match->wordCount == words.Count());
        // For the words "start hub", a usage "start hub" with two literals would beat "start
        // SCENE" with one. On a tie the usage that sorts first stays, because only a higher count
        // replaces it.
        if (fits && (!best.first || match->literalCount > best.second.literalCount)) best = {ability, *match};
        // Usages with the same first word are kept for the error text, to show what was expected
        // after it.
        if (Words(usage)[0] == words[0]) nearMisses.push_back(usage);
    }
    if (best.first) return best;
    throw std::runtime_error(nearMisses.empty()
                                 ? "\"" + words[0] + "\" is unknown; `zorvek-dev commands` lists what there is"
                                 : "expected " + Join(nearMisses, ", or "));
}

bool Compare(const std::string& value, const std::string& comparison, const std::string& wanted) {
    if (comparison == "contains") return value.find(wanted) != std::string::npos;
    // Two numbers are compared by value, so 10 is greater than 9 although it sorts first as text.
    // If either side is not a number, == and != compare the text and an ordering is false.
    const auto left = TryNumber(value), right = TryNumber(wanted);
    const std::partial_ordering order = left && right ? *left <=> *right : value <=> wanted;
    if (comparison == "==") return order == 0;
    if (comparison == "!=") return order != 0;
    if (!left || !right) return false;
    if (comparison == "<") return order < 0;
    if (comparison == "<=") return order <= 0;
    if (comparison == ">") return order > 0;
    if (comparison == ">=") return order >= 0;
    throw std::runtime_error("expected ==, !=, <, <=, >, >= or contains, found " + comparison);
}

}  // namespace

void RunScript(Playthrough& play, const std::filesystem::path& file, const Arguments& parameters) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        try {
            // Parameters go in before the line is split, so one that contains blanks becomes
            // several words unless the script puts quotes around its $1.
            for (int index = 0; index < parameters.Count(); ++index)
                line = Replaced(line, "$" + ToText(index + 1), parameters[index]);
            const List<std::string> words = WordsOf(line);
            // The path is relative to the folder of the including script, and any further words
            // become $1, $2 and so on in the included one.
            if (words.Count() >= 2 && words[0] == "include")
                RunScript(play, file.parent_path() / words[1], {words.begin() + 2, words.end()});
            else
                RunCommand(play, words);
        } catch (const std::exception& error) {
            // Each level of include adds its own file and line in front, so the message leads from
            // the outermost script to the failing line.
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", file.string(), number, Trimmed(line), error.what()));
        }
    }
}

void RunCommand(Playthrough& play, const List<std::string>& words) {
    // Blank lines and pure comments end here; BestMatch reads words[0] and needs at least one
    // word.
    if (words.empty()) return;
    const auto [command, match] = BestMatch<Command>(words, true);
    command->run(play, match.arguments);
    Playthrough::ThrowOnLoggedErrors();
}

void RunLine(Playthrough& play, const std::string& line) {
    RunCommand(play, WordsOf(line));
}

Condition::Condition(List<std::string> words) : isNegated(words[0] == "not") {
    if (isNegated) words.RemoveAt(0);
    const auto [found, match] = BestMatch<Probe>(words, false);
    probe = found;
    arguments = match.arguments;
    // With nothing left over the probe must equal "true", one word is a value to equal, and two
    // are a comparison and a value: "MONEY.COIN >= 10" leaves >= and 10.
    const int left = words.Count() - match.wordCount;
    if (left > 2) throw std::runtime_error("expected a comparison and a value after " + probe->usage);
    if (left == 2) comparison = words[match.wordCount];
    if (left >= 1) wanted = words.back();
}

bool Condition::Holds(Playthrough& play) const {
    // The inequality works as an exclusive or, turning the result round when the condition began
    // with "not".
    return Compare(Value(play), comparison, wanted) != isNegated;
}
