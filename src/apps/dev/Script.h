#pragma once

#include <filesystem>

#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"

// Runs a script; a failure is thrown with the file and line in front. docs/scripts.md describes the language.
void RunScript(Playthrough& play, const std::filesystem::path& file, const Arguments& parameters = {});
// Runs one command, given as its words.
void RunCommand(Playthrough& play, const List<std::string>& words);
// The same from a line of text.
void RunLine(Playthrough& play, const std::string& line);

// A probe with its arguments, compared with a value: "MONEY.COIN >= 10", "not shown Shop".
class Condition {
public:
    explicit Condition(List<std::string> words);

    std::string Value(Playthrough& play) const { return probe->run(play, arguments); }
    bool Holds(Playthrough& play) const;

private:
    const Probe* probe = nullptr;
    Arguments arguments;
    bool isNegated = false;
    std::string comparison = "==";
    std::string wanted = "true";
};
