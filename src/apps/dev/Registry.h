// What zorvek-dev can do. Each ability registers itself from a constant in the file of its topic:
//
//     const Command hide("hide PATH", "Hides a node.", [](Playthrough& play, const Arguments& arguments) { ... });
//
// In a usage line, lower-case words stand for themselves, UPPER-CASE words for one argument, [WORD] for an optional
// one and WORD... for the rest of the line. Anything may throw to report a failure.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/List.h"
#include "engine/assets/AssetName.h"

class Playthrough;

// The words that stood for the upper-case words of a usage line, in order.
using Arguments = List<std::string>;

template <class Signature, class Kind>
struct Ability {
    Ability(std::string usage, std::string help, std::function<Signature> run)
        : usage(std::move(usage)), help(std::move(help)), run(std::move(run)) {
        All().emplace(this->usage, this);
    }

    // By usage line.
    static std::map<std::string, const Ability*>& All() {
        static std::map<std::string, const Ability*> all;
        return all;
    }

    std::string usage;
    std::string help;
    std::function<Signature> run;
};

// A line of a script.
using Command = Ability<void(Playthrough&, const Arguments&), struct CommandKind>;

// A value for `expect`, `wait` and `print`; a condition answers "true" or "false". It takes no optional arguments. The
// argument word TABLE.COLUMN matches only words with a dot in them, so it can begin a usage line.
using Probe = Ability<std::string(Playthrough&, const Arguments&), struct ProbeKind>;

// A part of `zorvek-dev check`, run in a game that has loaded no scene. It logs each fault as an error.
using Check = Ability<void(Playthrough&), struct CheckKind>;

// Tells `zorvek-dev check` which names of a kind exist.
struct NameCheck {
    NameCheck(AssetKind kind, std::function<bool(const std::string&)> exists) { All()[kind] = std::move(exists); }
    static std::map<AssetKind, std::function<bool(const std::string&)>>& All();
};

// A part of `zorvek-dev gallery`, which writes its pictures with Playthrough::Screenshot. The scripts in
// tests/play/gallery/ are run as well.
using GalleryPage = Ability<void(Playthrough&), struct GalleryKind>;

// A part of `zorvek-dev bench`, named by its usage line. It prints its figures with Report.
using Benchmark = Ability<void(), struct BenchmarkKind>;
void Report(const std::string& name, double value, const std::string& unit);
double MillisecondsOf(const std::function<void()>& work);
double Percentile(List<double> samples, double percent);

// The command line of a tool, by the names of its usage line: "DIR", "--seed". What was not given is missing.
class ToolOptions {
public:
    bool Has(const std::string& name) const { return !Get(name).empty(); }
    std::string Get(const std::string& name, const std::string& fallback = {}) const;
    int GetInt(const std::string& name, int fallback) const;

    std::map<std::string, std::string> values;
};

// A subcommand, such as "play SCRIPT [--seed N] [--verbose]". It returns the exit code.
using Tool = Ability<int(const ToolOptions&), struct ToolKind>;
