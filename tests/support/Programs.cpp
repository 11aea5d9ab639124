/*
 * Runs shell commands through popen and gathers their output and exit code, either in one go or
 * beside the test. A BackgroundProgram first reads the process number that its shell prints. The
 * exec after it keeps that number, so the signal in stop reaches the program itself.
 */
#include "support/Programs.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace {

std::FILE* start(const std::string& shellCommand) {
    std::FILE* output = popen(("exec 2>&1\n" + shellCommand).c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + shellCommand);
    return output;
}

std::string readUntil(std::FILE* output, int last) {
    std::string text;
    for (int letter = std::fgetc(output); letter != EOF && letter != last; letter = std::fgetc(output))
        text += static_cast<char>(letter);
    return text;
}

ProgramResult finish(std::FILE* output) {
    // Read to the end first, since pclose closes the stream. An end by signal has no exit code and
    // gives -1.
    std::string text = readUntil(output, EOF);
    const int status = pclose(output);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(text)};
}

}  // namespace

std::string builtProgram(const std::string& name) {
    return "'" + std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string() + "'";
}

ProgramResult runCommand(const std::string& shellCommand) {
    return finish(start(shellCommand));
}

ProgramResult runPlaytest(const std::string& options, const std::string& script) {
    // The quoted END keeps the shell from expanding a $ in the script. A script line that is just
    // END would cut it short.
    return runCommand(builtProgram("playtest") + " " + options + " run - <<'END'\n" + script + "\nEND");
}

// The shell tells its process number and then becomes the program.
BackgroundProgram::BackgroundProgram(const std::string& shellCommand)
    : output_(start("echo $$; exec " + shellCommand)), process_(std::stoi(readLine())) {}

std::string BackgroundProgram::readLine() {
    // A last line without a line break counts as an end and throws too.
    std::string line = readUntil(output_, '\n');
    if (std::feof(output_)) throw std::runtime_error("a program ended too soon: " + line);
    return line;
}

ProgramResult BackgroundProgram::stop() {
    if (!output_) return {};
    kill(process_, SIGTERM);
    // The member is nulled before finish closes the stream, so a later stop, such as the
    // destructor's, does nothing.
    return finish(std::exchange(output_, nullptr));
}
