/*
 * Stamps an object with the id of its pool, by which a release finds the way back.
 */
#include "framework/core/pooling/PoolableObject.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"

namespace hg {

void PoolableObject::Describe(Type<PoolableObject>& type) {
    type.Field("OnReleasedEvent", &PoolableObject::OnReleasedEvent);
    type.Field("OnUseEvent", &PoolableObject::OnUseEvent);
    type.State("PoolId", &PoolableObject::PoolId);
}

void PoolableObject::Init(std::string poolId) {
    // With another id the object would be turned away by the pool that lists it.
    if (m_Initialized) {
        Log::Error("You are attempting to initialize a poolable object, but it's already initialized!!");
        return;
    }
    m_PoolId = std::move(poolId);
    m_Initialized = true;
}

}  // namespace hg
