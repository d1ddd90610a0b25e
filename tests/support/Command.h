#pragma once

#include <string>

namespace hg {

struct CommandResult {
    int Status = 0;      ///< The exit status; -1 when a signal ended it.
    std::string Output;  ///< Both output streams.
};

/// Runs a shell command to its end.
CommandResult RunCommand(const std::string& command);

/// The quoted path of a program that was built beside this one.
std::string BuiltProgram(const std::string& name);

}  // namespace hg
