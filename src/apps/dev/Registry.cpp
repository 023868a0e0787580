/*
 * Holds the table of name checks and the helpers with which benchmarks time and print their
 * figures and tools read their options.
 */
#include "apps/dev/Registry.h"

#include <chrono>

#include "base/Format.h"

// A local static is built on first use, so constants in other files can register here whatever
// order they are initialised in.
std::map<AssetKind, std::function<bool(const std::string&)>>& NameCheck::All() {
    static std::map<AssetKind, std::function<bool(const std::string&)>> all;
    return all;
}

void Report(const std::string& name, double value, const std::string& unit) {
    fmt::print("{} {:.6g} {}\n", name, value, unit);
    std::fflush(stdout);
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(List<double> samples, double percent) {
    std::ranges::sort(samples);
    // The position is cut to a whole number, without interpolation: 300 samples at 50 percent give
    // 299 * 50 / 100 = 149.5, so element 149. There must be at least one sample.
    return samples[static_cast<int>((samples.Count() - 1) * percent / 100)];
}

std::string ToolOptions::Get(const std::string& name, const std::string& fallback) const {
    const auto found = values.find(name);
    // An empty value counts as not given, since binding an option in AddSubcommand already creates
    // an empty entry for it.
    return found == values.end() || found->second.empty() ? fallback : found->second;
}

int ToolOptions::GetInt(const std::string& name, int fallback) const {
    return Has(name) ? ToInt(Get(name)) : fallback;
}
