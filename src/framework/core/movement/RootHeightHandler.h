#pragma once

#include "engine/time/Routine.h"
#include "framework/core/entity/Player.h"
#include "framework/core/motion/Easings.h"

namespace hg {

/// Eases its object, which carries the view, down for a crouch and up again.
class RootHeightHandler final : public PlayerComponent {
public:
    static void Describe(Type<RootHeightHandler>& type);

private:
    void OnStart() override;

    void StartEasing(float targetOffset);
    Routine EaseOffset(float targetOffset);

    float m_CrouchOffset = -1.0f;  ///< Metres.
    EasingOptions m_CrouchEasing;

    float m_CurrentOffsetOnY = 0.0f;
    float m_InitialHeight = 0.0f;
    Easer m_HeightEaser;
};

}  // namespace hg
