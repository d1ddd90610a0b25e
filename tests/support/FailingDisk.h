#pragma once

#include "engine/storage/UserFolder.h"

#include <csignal>

namespace hg {

/// For as long as it lives, lets a number of file operations through and then breaks. Counting up from 0 until
/// HasFailed() stays false visits every operation of a piece of work in turn.
class FailingDisk {
public:
    enum class Mode { Once, FromThenOn, KillProcess };

    explicit FailingDisk(int operationsAllowed, Mode mode = Mode::FromThenOn) : m_left(operationsAllowed) {
        UserFolder::Intercept([this, mode](FileOperation, const std::filesystem::path&) { return Answer(mode); });
    }

    ~FailingDisk() { UserFolder::Intercept({}); }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    bool HasFailed() const { return m_left < 0; }

private:
    std::errc Answer(Mode mode) {
        const bool fails = mode == Mode::Once ? m_left == 0 : m_left <= 0;
        --m_left;
        if (fails && mode == Mode::KillProcess)
            std::raise(SIGKILL);
        return fails ? std::errc::no_space_on_device : std::errc();
    }

    int m_left;
};

}  // namespace hg
