#pragma once

#include "engine/storage/UserFolder.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace hg {

/// For as long as it lives, lets a number of file operations through and then breaks. Counting up from 0 until
/// HasFailed() stays false visits every operation of a piece of work in turn. For tests and the driver: the game
/// itself never makes one.
class FailingDisk {
public:
    enum class Mode { Once, FromThenOn, KillProcess };

    explicit FailingDisk(int operationsAllowed, Mode mode = Mode::FromThenOn) : m_left(operationsAllowed) {
        UserFolder::Intercept([this, mode](FileOperation operation, const std::filesystem::path& path) {
            return Answer(mode, operation, path);
        });
    }

    ~FailingDisk() { UserFolder::Intercept({}); }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    bool HasFailed() const { return m_left < 0; }

    /// The first operation that broke and its path, as "Rename /home/.../Saves.dat"; empty before that.
    const std::string& FirstFailure() const { return m_firstFailure; }

    static std::string_view NameOf(FileOperation operation) {
        constexpr std::array<std::string_view, 11> Names = {
            "Inspect", "Open",   "Read",       "Create",       "Write",  "Sync",
            "Close",   "Rename", "SyncFolder", "CreateFolder", "Remove",
        };
        return Names.at(static_cast<std::size_t>(operation));
    }

private:
    std::errc Answer(Mode mode, FileOperation operation, const std::filesystem::path& path) {
        const bool fails = mode == Mode::Once ? m_left == 0 : m_left <= 0;
        --m_left;
        if (!fails)
            return {};
        if (m_firstFailure.empty())
            m_firstFailure = fmt::format("{} {}", NameOf(operation), path.string());
        if (mode == Mode::KillProcess) {
            // Whoever ran the process learns from its last words where it died.
            fmt::print(stderr, "Killed at {}\n", m_firstFailure);
            std::fflush(stderr);
            std::raise(SIGKILL);
        }
        return std::errc::no_space_on_device;
    }

    int m_left;
    std::string m_firstFailure;
};

}  // namespace hg
