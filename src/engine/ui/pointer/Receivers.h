#pragma once

#include "engine/ui/pointer/PointerEvent.h"

#include <algorithm>

namespace hg {

/// The handlers of one kind, on one object, that a pointer is dealing with.
template <class Handler>
class Receivers {
public:
    /// The nearest object at or above `start` that has a running handler.
    static Ref<SceneObject> Nearest(const Ref<SceneObject>& start) {
        if (!start || std::ranges::any_of(start->Components(), Handles))
            return start;
        const Ref<Transform> parent = start->GetTransform().Parent();
        return parent ? Nearest(parent->Object()) : nullptr;
    }

    const Ref<SceneObject>& Object() const { return m_object; }

    /// Takes the running handlers of an object, which may be empty.
    void Take(const Ref<SceneObject>& object) {
        m_object = object;
        m_components.clear();
        if (!object)
            return;
        for (const std::unique_ptr<Component>& component : object->Components()) {
            if (Handles(component))
                m_components.emplace_back(*component);
        }
    }

    /// Whether there were handlers and none of them runs any more.
    bool HaveStopped() const {
        const auto runs = [](const Ref<Component>& component) { return component && component->IsRunning(); };
        return !m_components.empty() && std::ranges::none_of(m_components, runs);
    }

    template <class Call, class Argument>
    void Send(Call call, const Argument& argument) const {
        for (const Ref<Component>& component : m_components) {
            if (component)
                Guarded(*component, [&] { (dynamic_cast<Handler&>(*component).*call)(argument); });
        }
    }

private:
    static bool Handles(const std::unique_ptr<Component>& component) {
        return component->IsRunning() && dynamic_cast<const Handler*>(component.get());
    }

    Ref<SceneObject> m_object;
    std::vector<Ref<Component>> m_components;
};

}  // namespace hg
