/*
 * Turns a bone of the arms' rig in each late frame, so that the rose keeps to north while the
 * player turns. OnStart finds the bone and reads north once, so a later change of the world's
 * north is not followed.
 */
#include "framework/equipment/tools/Compass.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/core/game/WorldManager.h"
#include "framework/equipment/arms/EquipmentHandler.h"

namespace hg {

void Compass::Describe(Type<Compass>& type) {
    type.Base<EquipmentItem>();
    type.Field("m_CompassRoseBoneName", &Compass::m_CompassRoseBoneName);
    type.Field("m_CompassRoseRotationAxis", &Compass::m_CompassRoseRotationAxis);
    type.State("m_CurrentRoseRotation", &Compass::m_CurrentRoseRotation);
}

void Compass::OnStart() {
    m_CompassRose = Extensions::FindDeepChild(*m_EHandler->EquipSettings().Armature, m_CompassRoseBoneName);
    if (!m_CompassRose)
        Log::Error("{}: the arms have no bone '{}'", Location(), m_CompassRoseBoneName);

    const Ref<WorldManager> world = WorldManager::Instance();
    m_NorthDirection = world ? world->GetNorthDirection() : Axis::Forward;
}

void Compass::OnLateFrame() {
    if (!m_CompassRose)
        return;
    const float bearing = SignedAngle(GetPlayer()->GetTransform().Forward(), m_NorthDirection, Axis::Up);
    // With an axis of (0, 0, 1), a bearing of 90 degrees adds (0, 0, -90) to the angles that the
    // bone has in this frame.
    m_CurrentRoseRotation = m_CompassRoseRotationAxis * -bearing;
    m_CompassRose->SetLocalEulerAngles(m_CompassRose->LocalEulerAngles() + m_CurrentRoseRotation);
}

}  // namespace hg
