#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"

namespace hg {

/// Marks an object as belonging to a pool, and tells data when it is taken and given back.
class PoolableObject final : public Component {
public:
    static void Describe(Type<PoolableObject>& type);

    const std::string& PoolId() const { return m_PoolId; }

    /// A second call is logged, and the first id stays.
    void Init(std::string poolId);
    void OnUse() { OnUseEvent.Invoke(); }
    void OnReleased() { OnReleasedEvent.Invoke(); }

    Hook<> OnReleasedEvent;
    Hook<> OnUseEvent;

private:
    bool m_Initialized = false;
    std::string m_PoolId;
};

}  // namespace hg
