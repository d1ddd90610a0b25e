#pragma once

#include "engine/base/Random.h"
#include "framework/core/entity/Player.h"
#include "framework/core/motion/Spring.h"

namespace hg {

class EquipmentHandler;
class EquipmentPhysics;
struct EquipmentMotionState;

/// Makes the held item feel physical. It sits beside the equipment handler and moves a pivot above the arms'
/// model with a pair of springs, which every physics step pushes for the way the player moves (idle, walk, run, aim,
/// crouch), for the look input and for the player's velocity. Steps, jumps and landings kick them once, and so does
/// weapon recoil. The rig needs an empty child "Pivot" and the model "Model"; it becomes Root → Pivot → Model.
class EquipmentPhysicsHandler final : public PlayerComponent {
public:
    struct GeneralSettings {
        static void Describe(Type<GeneralSettings>& type);

        float SpringLerpSpeed = 25.0f;       ///< Per second, for the springs of the first item only.
        float PositionBobOffset = 0.0f;      ///< Radians of bob phase.
        float RotationBobOffset = 0.5f;      ///< Radians of bob phase.
        float SpringForceMultiplier = 1.0f;  ///< Scales the forces of each physics step, not the one-off kicks.
    };

    static void Describe(Type<EquipmentPhysicsHandler>& type);

    /// On the pivot's local position, and on its local Euler angles.
    Spring& PositionSpring() { return m_PositionSpring; }
    Spring& RotationSpring() { return m_RotationSpring; }

    /// One of the held item's states, or null before the first physics step with an item that has settings.
    const EquipmentMotionState* CurrentState() const { return m_CurrentState; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void OnItemChanged(bool selected);
    void ResetMotion();
    void RebuildRig();
    void OnUseEnd();

    void UpdateLookInput();
    const EquipmentMotionState& ChooseState() const;
    void ChangeState(const EquipmentMotionState& state);
    void AddOffsets();
    void AddBob();
    void AddSway();
    void AddNoise();
    void ApplyGatheredForces();

    void OnStep();
    void OnJump();
    void OnFallImpact(float speed);

    bool IsMoving() const;
    bool EntryOffsetRunning() const;
    void AddOffset(Vector3 position, Vector3 rotation, float share);

    Spring m_PositionSpring;
    Spring m_RotationSpring;
    GeneralSettings m_GeneralSettings;
    Ref<EquipmentHandler> m_FPHandler;
    Ref<Transform> m_Pivot;
    Ref<Transform> m_Model;
    Ref<Transform> m_Root;
    Vector3 m_OriginalRootPosition{0.0f};
    Quaternion m_OriginalRootRotation = FromEuler(0.0f, 0.0f, 0.0f);
    Vector3 m_ModelOriginalPos{0.0f};
    Vector2 m_LookInput{0.0f};
    Vector3 m_SwayVelocity{0.0f};
    const EquipmentMotionState* m_CurrentState = nullptr;  ///< Points into `m_EquipmentPhysics`.
    Ref<EquipmentPhysics> m_EquipmentPhysics;
    float m_ChangeToDefaultOffestTime = 0.0f;  ///< Game time at which the entry offset of the state ends.
    float m_LerpedOffset = 0.0f;               ///< 0..1, from the entry offset to the normal one.
    Vector3 m_StatePosition{0.0f};
    Vector3 m_StateRotation{0.0f};
    int m_LastFootDown = 0;
    float m_CurrentBobParam = 0.0f;     ///< Radians.
    float m_VisualizationSpeed = 4.0f;  ///< For previewing a state while the rig is built; no effect in play.
    bool m_FirstStepTriggered = false;

    /// The noise only decorates, so it draws from its own numbers and leaves the game's course alone.
    RandomGenerator m_NoiseRandom;
};

}  // namespace hg
