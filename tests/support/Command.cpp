/*
 * Runs shell commands for tests and collects what they print and how they end.
 */
#include "support/Command.h"

#include "engine/host/Application.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

namespace hg {

CommandResult RunCommand(const std::string& command) {
    // The parentheses make the redirection cover the whole command, even one such as "a; b", where
    // it would otherwise apply to b alone.
    std::FILE* pipe = popen(fmt::format("({}) 2>&1", command).c_str(), "r");
    if (!pipe)
        throw std::runtime_error("Cannot run " + command);

    CommandResult result;
    for (int character = std::fgetc(pipe); character != EOF; character = std::fgetc(pipe))
        result.Output.push_back(static_cast<char>(character));
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string BuiltProgram(const std::string& name) {
    return fmt::format("'{}'", (Application::ProgramFolder() / name).string());
}

}  // namespace hg
