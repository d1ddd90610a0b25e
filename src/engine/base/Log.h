#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace hg {

enum class LogLevel { Info, Warning, Error };

/// Lines for the developer, written to the standard error stream. Any thread may log.
namespace Log {

void Write(LogLevel level, std::string line);

template <typename... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Errors since the program started, leaving out the captured ones.
int ErrorCount();

}  // namespace Log

/// Takes the log's lines for as long as it lives. Of several, the newest takes them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Infos() const { return m_infos; }
    const std::vector<std::string>& Warnings() const { return m_warnings; }
    const std::vector<std::string>& Errors() const { return m_errors; }

    /// Forgets the lines taken so far.
    void Clear();

private:
    friend void Log::Write(LogLevel level, std::string line);

    void Take(LogLevel level, std::string line);

    std::vector<std::string> m_infos;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
};

}  // namespace hg
