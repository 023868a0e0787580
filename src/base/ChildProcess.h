#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Another program, started without a shell, for tests and benchmarks. It is killed if it outlives this.
class ChildProcess {
public:
    // Where this project's other programs are.
    static std::filesystem::path Sibling(const std::string& name);

    // All that it prints goes into the file.
    ChildProcess(std::vector<std::string> commandLine, std::filesystem::path outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    std::string Output() const;
    // The rest of the first line that holds the text. Throws when the program ends, or a minute passes, without it.
    std::string WaitForOutput(const std::string& text);

    void Signal(int number);
    // The exit code, or 128 plus the signal that ended it.
    int Wait();

private:
    bool HasEnded(int waitOptions);

    std::filesystem::path outputFile;
    pid_t id = 0;
    std::optional<int> exitCode;
};
