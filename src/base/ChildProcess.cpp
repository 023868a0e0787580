/*
 * Starts a program with its output sent to a file, then follows it by reading that file and asking
 * waitpid for its end. HasEnded alone collects the exit status; the other methods go by what it
 * stored.
 */
#include "base/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

std::filesystem::path ChildProcess::Sibling(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(std::vector<std::string> commandLine, std::filesystem::path file)
    : outputFile(std::move(file)) {
    std::vector<char*> words;
    for (std::string& word : commandLine) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // After the opening, so that both streams share one file position and do not overwrite each
    // other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + commandLine[0]);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

std::string ChildProcess::Output() const {
    return (std::ostringstream() << std::ifstream(outputFile).rdbuf()).str();
}

std::string ChildProcess::WaitForOutput(const std::string& text) {
    for (const auto limit = std::chrono::steady_clock::now() + 60s;; std::this_thread::sleep_for(5ms)) {
        // Checked before the file is read, so that what the program printed just before ending is
        // still found.
        const bool isTooLate = HasEnded(WNOHANG) || std::chrono::steady_clock::now() > limit;
        const std::string output = Output();
        const std::size_t start = output.find(text);
        // A missing text makes start npos, from which no newline is found either; an unfinished
        // line is waited for.
        if (const std::size_t end = output.find('\n', start); end != std::string::npos)
            return output.substr(start + text.size(), end - start - text.size());
        if (isTooLate) throw std::runtime_error("expected \"" + text + "\" in:\n" + output);
    }
}

void ChildProcess::Signal(int number) {
    // Once the status is collected, the system may give the id to another process.
    if (!exitCode) kill(id, number);
}

int ChildProcess::Wait() {
    HasEnded(0);
    return exitCode.value_or(-1);
}

bool ChildProcess::HasEnded(int waitOptions) {
    // With WNOHANG, waitpid answers 0 while the program runs, and nothing is stored. An exit with
    // 3 gives 3, an end by SIGKILL (9) gives 137.
    if (int status = 0; !exitCode && waitpid(id, &status, waitOptions) == id)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode.has_value();
}
