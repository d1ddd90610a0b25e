/*
 * Sends each line to the newest capture, or to stderr when there is none. One mutex guards the
 * captures, their lines and the error count.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace hg {
namespace {

struct LogState {
    std::mutex Mutex;
    std::vector<LogCapture*> Captures;
    int ErrorCount = 0;
};

// Initialised at compile time, so even the constructors of other globals can log.
constinit LogState State;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string line) {
    const std::lock_guard lock(State.Mutex);
    if (!State.Captures.empty()) {
        // Returns before the count, so captured errors stay out of ErrorCount.
        State.Captures.back()->Take(level, std::move(line));
        return;
    }
    if (level == LogLevel::Error)
        ++State.ErrorCount;
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

int Log::ErrorCount() {
    const std::lock_guard lock(State.Mutex);
    return State.ErrorCount;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(State.Mutex);
    State.Captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(State.Mutex);
    // Removes by address, so captures may end in any order.
    std::erase(State.Captures, this);
}

void LogCapture::Clear() {
    const std::lock_guard lock(State.Mutex);
    m_infos.clear();
    m_warnings.clear();
    m_errors.clear();
}

// Runs under the lock that Write holds. Locking here again would deadlock, as the mutex is not
// recursive.
void LogCapture::Take(LogLevel level, std::string line) {
    switch (level) {
    case LogLevel::Info: m_infos.push_back(std::move(line)); break;
    case LogLevel::Warning: m_warnings.push_back(std::move(line)); break;
    case LogLevel::Error: m_errors.push_back(std::move(line)); break;
    }
}

}  // namespace hg
