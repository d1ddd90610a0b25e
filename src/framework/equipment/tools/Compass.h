#pragma once

#include "framework/equipment/item/EquipmentItem.h"

namespace hg {

/// A compass whose rose turns to the world's north. The turn is laid over the animated pose, so every one of its
/// clips must set the rose's bone.
class Compass final : public EquipmentItem {
public:
    static void Describe(Type<Compass>& type);

private:
    void OnStart() override;
    void OnLateFrame() override;

    std::string m_CompassRoseBoneName;        ///< A bone that the rig lacks is logged, and nothing turns.
    Vector3 m_CompassRoseRotationAxis{0.0f};  ///< Local; it points down through the dial.
    Ref<Transform> m_CompassRose;
    Vector3 m_CurrentRoseRotation{0.0f};  ///< Degrees.
    Vector3 m_NorthDirection{0.0f};
};

}  // namespace hg
