#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

/// The path of one of the project's own programs, quoted for the shell.
std::string builtProgram(const std::string& name);

struct ProgramResult {
    int status = 0;
    /// Standard output and standard error together.
    std::string output;
};

ProgramResult runCommand(const std::string& shellCommand);
/// Runs the real playtest program on a script, so that the game starts from nothing but its data folder.
ProgramResult runPlaytest(const std::string& options, const std::string& script);

/// A program that runs beside the test, and no longer.
class BackgroundProgram final {
public:
    explicit BackgroundProgram(const std::string& shellCommand);
    ~BackgroundProgram() { stop(); }
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    /// Waits for the next line of its output. Throws when it ends without one.
    std::string readLine();
    /// Asks it to quit, and waits for that. The output is what has not been read yet.
    ProgramResult stop();
    pid_t id() const { return process_; }

private:
    std::FILE* output_;
    pid_t process_;
};
