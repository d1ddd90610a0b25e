#pragma once

#include "framework/core/collections/CloneableObject.h"
#include "framework/core/motion/Spring.h"
#include "framework/equipment/item/FPEquipmentComponent.h"

namespace hg {

/// How the held item sits and moves in one way of moving: its spring settings, offset, bob and noise.
/// Offsets and amplitudes are in the units the handler scales them by, so that data can use numbers near 1.
struct EquipmentMotionState {
    struct OffsetModule : CloneableObject<OffsetModule> {
        static void Describe(Type<OffsetModule>& type);

        bool Enabled = true;
        Vector3 PositionOffset{0.0f};  ///< Ten-thousandths of a metre for each physics step of push.
        Vector3 RotationOffset{0.0f};  ///< Fiftieths of a degree for each physics step of push.
    };

    struct BobModule : CloneableObject<BobModule> {
        static void Describe(Type<BobModule>& type);

        bool Enabled = true;
        float BobSpeedMultiplier = 1.0f;  ///< Kept for data; the bob follows the player's own step cycle.
        Vector3 PositionAmplitude{0.35f, 0.5f, 0.0f};
        Vector3 RotationAmplitude{0.35f, 0.5f, 0.0f};
    };

    struct NoiseModule : CloneableObject<NoiseModule> {
        static void Describe(Type<NoiseModule>& type);

        float MaxJitter = 0.0f;  ///< How far apart in the noise two steps may read.
        float NoiseSpeed = 1.0f;
        Vector3 PosNoiseAmplitude{0.0f};  ///< Nothing moves unless both amplitudes are set.
        Vector3 RotNoiseAmplitude{0.0f};
    };

    static void Describe(Type<EquipmentMotionState>& type);

    Spring::Data PositionSpring = Spring::Data::Default();
    Spring::Data RotationSpring = Spring::Data::Default();
    bool HasEntryOffset = false;
    float EntryOffsetDuration = 1.0f;  ///< Seconds for which `EntryOffset` holds after the state is entered.
    float LerpToDefaultOffestSpeed = 2.0f;
    OffsetModule EntryOffset;
    OffsetModule Offset;
    BobModule Bob;
    NoiseModule Noise;
    SpringForce EnterForce;  ///< On the rotation spring.
    SpringForce ExitForce;
    SpringForce PosEnterForce;  ///< On the position spring.
    SpringForce PosExitForce;
};

/// The held-item motion settings that an item brings along. `EquipmentPhysicsHandler` on the arms reads them.
class EquipmentPhysics final : public FPEquipmentComponent {
public:
    enum class StateType { None, Idle, Walk, Crouch, Run, Aim, OnLadder, Retraction };

    struct BaseSettings : CloneableObject<BaseSettings> {
        static void Describe(Type<BaseSettings>& type);

        Vector3 PivotPosition{-0.006f, -0.1715f, 0.4f};  ///< Under the arms; the item turns about this point.
        Vector3 BasePosOffset{0.0f};
        Vector3 BaseRotOffset{0.0f};  ///< Degrees.
    };

    struct InputModule : CloneableObject<InputModule> {
        static void Describe(Type<InputModule>& type);

        float LookInputMultiplier = 1.0f;
        float MaxLookInput = 20.0f;  ///< The longest look input that sways the item.
    };

    struct SwayModule : CloneableObject<SwayModule> {
        static void Describe(Type<SwayModule>& type);

        bool Enabled = true;
        float AimMultiplier = 0.2f;
        Vector3 LookPositionSway{0.0f};
        Vector3 LookRotationSway{0.0f};
        Vector3 FallSway{0.0f};  ///< x and y follow the vertical speed; z is a steady lean while it counts.
        Vector3 StrafePositionSway{0.0f};
        Vector3 StrafeRotationSway{0.0f};
        SpringForce JumpForce;  ///< Hundredths, on the rotation spring.
    };

    struct FallImpactModule : CloneableObject<FallImpactModule> {
        static void Describe(Type<FallImpactModule>& type);

        bool Enabled = true;        ///< Kept for data; every landing kicks.
        SpringForce PositionForce;  ///< In the pivot's frame, per metre per second of landing speed.
        SpringForce RotationForce;
    };

    struct StepForceModule : CloneableObject<StepForceModule> {
        static void Describe(Type<StepForceModule>& type);

        bool Enabled = true;
        SpringForce PositionForce;  ///< Ten-thousandths.
        SpringForce RotationForce;  ///< Hundredths.
    };

    static void Describe(Type<EquipmentPhysics>& type);

    BaseSettings GeneralSettings;
    InputModule Input;
    SwayModule Sway;
    FallImpactModule FallImpact;
    StepForceModule WalkStepForce;
    StepForceModule CrouchStepForce;
    StepForceModule RunStepForce;
    EquipmentMotionState IdleState;
    EquipmentMotionState WalkState;
    EquipmentMotionState RunState;
    EquipmentMotionState AimState;
    EquipmentMotionState CrouchState;
};

}  // namespace hg
