#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <vector>

namespace hg {

/// The components that get one of the recurring calls, in calling order. It may be changed while it is being called.
class CallList {
public:
    /// `bit` marks a component as being in this list.
    explicit CallList(std::uint8_t bit) : m_bit(bit) {}

    void Add(Component& component);

    /// A component that has stopped running stays until the next `Tidy`, and is skipped.
    void NoteStopped(const Component& component) { m_hasStopped |= (component.m_callLists & m_bit) != 0; }

    void Tidy();

    template <void (Component::*Call)()>
    void Run() {
        Tidy();
        for (Component* component : m_components) {
            if (component->m_running)
                Guarded(*component, [component] { (component->*Call)(); });
        }
    }

private:
    std::uint8_t m_bit;
    bool m_hasStopped = false;
    std::vector<Component*> m_components;
    std::vector<Component*> m_newcomers;
};

/// Makes the calls that the frame owes to components. It holds only those that override a call.
class LifeCycle final : public Service<LifeCycle> {
public:
    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();

    /// Lets go of every component that is no longer running, so that its memory may be freed.
    void Tidy();

    /// A component has begun, or stopped, running.
    void Admit(Component& component);
    void Dismiss(const Component& component);

    /// Lets `gather` append components to a list, then makes `call` on each by priority and then in the order given.
    /// The calls may come back here.
    template <class Gather>
    void CallInOrder(const Gather& gather, void (Component::*call)()) {
        const std::size_t first = m_batch.size();
        gather(m_batch);
        CallBatch(first, call);
    }

private:
    void AddToLists(Component& component);
    void CallBatch(std::size_t first, void (Component::*call)());

    CallList m_physicsStep{1};
    CallList m_frame{2};
    CallList m_lateFrame{4};
    std::vector<Component*> m_unstarted;
    std::vector<Component*> m_starting;
    std::vector<Component*> m_batch;  ///< A stack: each `CallInOrder` under way has a stretch of it.
};

}  // namespace hg
