#pragma once

#include "framework/core/entity/Player.h"

namespace hg {

class EquipmentHandler;

/// A component of a wielded item's object. It gets its handler after its creation and before its start.
class FPEquipmentComponent : public PlayerComponent {
public:
    virtual void Initialize(Ref<EquipmentHandler> handler) { m_EHandler = handler; }

protected:
    Ref<EquipmentHandler> m_EHandler;
};

}  // namespace hg
