#pragma once

#include "engine/base/Service.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Wait.h"

#include <vector>

namespace hg {

/// Holds every running routine and task, and resumes those whose wait is over in the order they began to wait.
class Scheduler final : public Service<Scheduler> {
public:
    ~Scheduler();

    void ResumeDue();
    void ResumeAfterPhysicsStep() { Resume(m_physicsStepWaits); }
    void ResumeAtEndOfFrame() { Resume(m_endOfFrameWaits); }

    /// Frees the coroutines that were stopped or have lost their owner. None may be running.
    void FreeStopped();

    /// Stops and frees them all.
    void FreeAll();

private:
    friend class Coroutine;
    friend class Wait;

    struct Waiter {
        Ref<Coroutine> Who;
        bool IsScaled = false;
        double DueTime = 0.0;
        std::uint64_t DueFrame = 0;

        bool IsDue() const;
    };

    void Remember(Coroutine& coroutine);
    void Forget(const Coroutine& coroutine);
    void Enqueue(Coroutine& coroutine, const Wait& wait);
    static void Resume(std::vector<Waiter>& waiters);

    std::vector<Coroutine*> m_coroutines;
    std::vector<Coroutine*> m_stopped;
    std::vector<Waiter> m_timedWaits;
    std::vector<Waiter> m_physicsStepWaits;
    std::vector<Waiter> m_endOfFrameWaits;
};

}  // namespace hg
