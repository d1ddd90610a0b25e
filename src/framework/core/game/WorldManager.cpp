/*
 * Registers the north angle as a field in the type's description.
 */
#include "framework/core/game/WorldManager.h"

#include "engine/data/Type.h"

namespace hg {

void WorldManager::Describe(Type<WorldManager>& type) {
    type.Field("m_NorthAngleDirection", &WorldManager::m_NorthAngleDirection);
}

}  // namespace hg
