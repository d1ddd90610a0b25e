#pragma once

#include "engine/base/Fault.h"
#include "engine/base/Tracked.h"
#include "engine/base/TypeName.h"

#include <concepts>
#include <cstddef>

namespace hg {

/// Keeps an object, a component, an asset or an interface of one without owning it.
/// It reads as empty once its target is gone, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_target(target), m_handle(target ? HandleOf(*target) : Handle()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Get()), m_handle(other.GetHandle()) {}

    /// The target, or null. Do not keep the pointer beyond the current call.
    T* Get() const { return m_handle.IsAlive() ? m_target : nullptr; }

    explicit operator bool() const { return m_handle.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!m_handle.IsAlive())
            ThrowEmptyReference(TypeName<T>());
        return *m_target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return m_handle; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static Handle HandleOf(const U& target) {
        return dynamic_cast<const Tracked&>(target).GetHandle();
    }

    T* m_target = nullptr;
    Handle m_handle;
};

}  // namespace hg
