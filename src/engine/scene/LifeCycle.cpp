/*
 * Calls started components on each physics step, frame and late frame, and starts them first.
 * Admit queues a component that has not started; RunStarts starts it and files it in the lists its
 * type has calls for. Stopping only raises a flag, and a list drops the component at its next
 * Tidy. CallInOrder is separate: it sorts one-off batches by priority on a shared stack.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hg {

void CallList::Add(Component& component) {
    if (component.m_callLists & m_bit)
        return;
    component.m_callLists |= m_bit;
    // Held apart because Run may be walking m_components, and an insertion would invalidate its
    // iterators.
    m_newcomers.push_back(&component);
}

void CallList::Tidy() {
    std::sort(m_newcomers.begin(), m_newcomers.end(), SceneOrder::IsCalledBefore);
    for (Component* newcomer : m_newcomers) {
        const auto place =
            std::upper_bound(m_components.begin(), m_components.end(), newcomer, SceneOrder::IsCalledBefore);
        m_components.insert(place, newcomer);
    }
    m_newcomers.clear();

    if (!std::exchange(m_hasStopped, false))
        return;
    // Clearing the bit lets Add take the component again. One that stopped and resumed before this
    // point still has its bit and its place, so it is kept without a second entry.
    std::erase_if(m_components, [this](Component* component) {
        if (!component->m_running)
            component->m_callLists &= ~m_bit;
        return !component->m_running;
    });
}

void LifeCycle::RunStarts() {
    // What a start call brings to life is started in the same frame.
    while (!m_unstarted.empty()) {
        // The swap lets OnStart queue more components without disturbing the loop below.
        m_starting.swap(m_unstarted);
        std::sort(m_starting.begin(), m_starting.end(), SceneOrder::IsCalledBefore);
        for (Component* component : m_starting) {
            // Stopping and resuming before the start may queue a component twice; the second entry
            // finds it Started and is skipped.
            if (!component->m_running || component->m_stage != Component::Stage::Created)
                continue;
            component->m_stage = Component::Stage::Started;
            AddToLists(*component);
            Guarded(*component, [component] { component->OnStart(); });
        }
        m_starting.clear();
    }
}

void LifeCycle::RunPhysicsStep() {
    m_physicsStep.Run<&Component::OnPhysicsStep>();
}

void LifeCycle::RunFrame() {
    m_frame.Run<&Component::OnFrame>();
}

void LifeCycle::RunLateFrame() {
    m_lateFrame.Run<&Component::OnLateFrame>();
}

void LifeCycle::Tidy() {
    std::erase_if(m_unstarted, [](const Component* component) { return !component->m_running; });
    m_physicsStep.Tidy();
    m_frame.Tidy();
    m_lateFrame.Tidy();
}

void LifeCycle::Admit(Component& component) {
    if (component.m_stage == Component::Stage::Started)
        AddToLists(component);
    else
        m_unstarted.push_back(&component);
}

void LifeCycle::Dismiss(const Component& component) {
    m_physicsStep.NoteStopped(component);
    m_frame.NoteStopped(component);
    m_lateFrame.NoteStopped(component);
}

void LifeCycle::AddToLists(Component& component) {
    const ComponentType& type = component.GetType();
    if (type.HasPhysicsStep)
        m_physicsStep.Add(component);
    if (type.HasFrame)
        m_frame.Add(component);
    if (type.HasLateFrame)
        m_lateFrame.Add(component);
}

void LifeCycle::CallBatch(std::size_t first, void (Component::*call)()) {
    // One pass for each priority. There are only a few, and a stable sort would allocate.
    constexpr int None = std::numeric_limits<int>::max();
    const std::size_t last = m_batch.size();
    // With priorities 5, 0, 5 the first pass calls nothing and finds 0, the second calls the 0 and
    // finds 5, and the third calls both fives in list order and ends the loop.
    int priority = std::numeric_limits<int>::min();
    while (priority != None) {
        int next = None;
        for (std::size_t i = first; i < last; ++i) {
            // Looked up by index each time, as a nested CallInOrder may grow m_batch and move its
            // storage.
            Component& component = *m_batch[i];
            if (component.m_priority == priority)
                Guarded(component, [&] { (component.*call)(); });
            else if (component.m_priority > priority)
                next = std::min(next, component.m_priority);
        }
        priority = next;
    }
    m_batch.resize(first);
}

}  // namespace hg
