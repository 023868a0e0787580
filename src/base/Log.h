// Lines on standard error, from any thread. A player plays on after an error; a test or a script fails on it.
#pragma once

#include <fmt/format.h>

#include <string>

#include "base/List.h"

namespace Log {

// Debug lines are shown only when this is on.
void SetVerbose(bool isVerbose);
void WriteDebug(const std::string& line);
void WriteError(const std::string& line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteDebug(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteError(fmt::format(format, std::forward<Args>(args)...));
}

// The distinct errors since the last call.
List<std::string> TakeErrors();

}  // namespace Log
