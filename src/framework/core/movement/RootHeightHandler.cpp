/*
 * Moves the object's local height between its starting value and a crouch offset as the player's
 * crouch starts and stops. Each change replaces the running routine, and the new one sets out from
 * the offset reached so far.
 */
#include "framework/core/movement/RootHeightHandler.h"

#include "engine/data/Type.h"
#include "engine/scene/Transform.h"
#include "engine/time/Wait.h"

namespace hg {

void RootHeightHandler::Describe(Type<RootHeightHandler>& type) {
    type.Field("m_CrouchOffset", &RootHeightHandler::m_CrouchOffset);
    type.Field("m_CrouchEasing", &RootHeightHandler::m_CrouchEasing);
}

void RootHeightHandler::OnStart() {
    GetPlayer()->Crouch.AddStartListener({this, [this] { StartEasing(m_CrouchOffset); }});
    GetPlayer()->Crouch.AddStopListener({this, [this] { StartEasing(0.0f); }});
    m_InitialHeight = GetTransform().LocalPosition().y;
    m_HeightEaser = Easer(m_CrouchEasing.Function, m_CrouchEasing.Duration);
}

void RootHeightHandler::StartEasing(float targetOffset) {
    StopAllRoutines();
    StartRoutine(EaseOffset(targetOffset));
}

Routine RootHeightHandler::EaseOffset(float targetOffset) {
    // Halfway down to -1 this is -0.5, so standing up then rises from there without a jump.
    const float startOffset = m_CurrentOffsetOnY;
    m_HeightEaser.Reset();
    while (m_HeightEaser.InterpolatedValue() < 1.0f) {
        m_CurrentOffsetOnY = Lerp(startOffset, targetOffset, m_HeightEaser.Advance(Time::Delta()));
        // Writes the whole local position, so x and z become 0.
        GetTransform().SetLocalPosition(Axis::Up * (m_CurrentOffsetOnY + m_InitialHeight));
        co_await Wait::NextFrame();
    }
}

}  // namespace hg
