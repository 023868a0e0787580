/*
 * Prints lines and collects distinct errors until TakeErrors fetches them. A mutex guards the
 * list, and the debug switch is atomic, so threads may share both.
 */
#include "base/Log.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {

constexpr int MaxKeptErrors = 1000;

std::atomic<bool> showsDebugLines = false;
std::mutex errorsMutex;
List<std::string> errors;

}  // namespace

void Log::SetVerbose(bool isVerbose) {
    showsDebugLines = isVerbose;
}

void Log::WriteDebug(const std::string& line) {
    if (showsDebugLines) std::fputs((line + "\n").c_str(), stderr);
}

void Log::WriteError(const std::string& line) {
    const std::scoped_lock lock(errorsMutex);
    if (errors.Contains(line)) return;  // a fault in a frame callback would otherwise repeat sixty times a second
    // Beyond the limit a line is still printed but not remembered, so its repeats print too.
    if (errors.Count() < MaxKeptErrors) errors.push_back(line);
    std::fputs(("error: " + line + "\n").c_str(), stderr);
}

List<std::string> Log::TakeErrors() {
    const std::scoped_lock lock(errorsMutex);
    return std::exchange(errors, {});
}
