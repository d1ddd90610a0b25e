#pragma once

#include "engine/base/Fault.h"

#include <utility>

namespace hg {

/// Makes a call when its scope is left in any way, even by a coroutine that is freed unfinished.
/// An exception from the call is logged.
template <class Call>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Call call) : m_call(std::move(call)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit() {
        try {
            if (m_isArmed)
                m_call();
        } catch (...) {
            LogCurrentException(nullptr);
        }
    }

    void Cancel() { m_isArmed = false; }

private:
    Call m_call;
    bool m_isArmed = true;
};

}  // namespace hg
