/*
 * Registers the settings that shape the motion of a held item: its springs, offsets, bob, noise,
 * sway and the forces of steps and falls. The small modules describe their own fields,
 * EquipmentMotionState gathers some of them into one state of movement, and EquipmentPhysics lists
 * the states beside the settings that apply across them. Nothing is simulated here. Each line
 * pairs a name with a member pointer, and a pointer to the wrong member of a fitting type would
 * still compile, so the two have to be matched by eye.
 */
#include "framework/equipment/item/EquipmentPhysics.h"

#include "engine/data/Type.h"

namespace hg {

void EquipmentMotionState::OffsetModule::Describe(Type<OffsetModule>& type) {
    type.Field("Enabled", &OffsetModule::Enabled);
    type.Field("PositionOffset", &OffsetModule::PositionOffset);
    type.Field("RotationOffset", &OffsetModule::RotationOffset);
}

void EquipmentMotionState::BobModule::Describe(Type<BobModule>& type) {
    type.Field("Enabled", &BobModule::Enabled);
    type.Field("BobSpeedMultiplier", &BobModule::BobSpeedMultiplier);
    type.Field("PositionAmplitude", &BobModule::PositionAmplitude);
    type.Field("RotationAmplitude", &BobModule::RotationAmplitude);
}

// Has no "Enabled" entry, unlike the offset and bob modules, so there is no switch here for
// turning noise off.
void EquipmentMotionState::NoiseModule::Describe(Type<NoiseModule>& type) {
    type.Field("MaxJitter", &NoiseModule::MaxJitter);
    type.Field("NoiseSpeed", &NoiseModule::NoiseSpeed);
    type.Field("PosNoiseAmplitude", &NoiseModule::PosNoiseAmplitude);
    type.Field("RotNoiseAmplitude", &NoiseModule::RotNoiseAmplitude);
}

void EquipmentMotionState::Describe(Type<EquipmentMotionState>& type) {
    type.Field("PositionSpring", &EquipmentMotionState::PositionSpring);
    type.Field("RotationSpring", &EquipmentMotionState::RotationSpring);
    type.Field("HasEntryOffset", &EquipmentMotionState::HasEntryOffset);
    type.Field("EntryOffsetDuration", &EquipmentMotionState::EntryOffsetDuration);
    // Registered with exactly this spelling, so whatever looks the field up by name has to spell
    // it the same way.
    type.Field("LerpToDefaultOffestSpeed", &EquipmentMotionState::LerpToDefaultOffestSpeed);
    type.Field("EntryOffset", &EquipmentMotionState::EntryOffset);
    // This line and the next two register only the members themselves; what is inside them comes
    // from the modules' own Describe functions above.
    type.Field("Offset", &EquipmentMotionState::Offset);
    type.Field("Bob", &EquipmentMotionState::Bob);
    type.Field("Noise", &EquipmentMotionState::Noise);
    type.Field("EnterForce", &EquipmentMotionState::EnterForce);
    type.Field("ExitForce", &EquipmentMotionState::ExitForce);
    type.Field("PosEnterForce", &EquipmentMotionState::PosEnterForce);
    type.Field("PosExitForce", &EquipmentMotionState::PosExitForce);
}

void EquipmentPhysics::BaseSettings::Describe(Type<BaseSettings>& type) {
    type.Field("PivotPosition", &BaseSettings::PivotPosition);
    type.Field("BasePosOffset", &BaseSettings::BasePosOffset);
    type.Field("BaseRotOffset", &BaseSettings::BaseRotOffset);
}

// Like the noise module, it registers values alone and no switch.
void EquipmentPhysics::InputModule::Describe(Type<InputModule>& type) {
    type.Field("LookInputMultiplier", &InputModule::LookInputMultiplier);
    type.Field("MaxLookInput", &InputModule::MaxLookInput);
}

void EquipmentPhysics::SwayModule::Describe(Type<SwayModule>& type) {
    type.Field("Enabled", &SwayModule::Enabled);
    type.Field("AimMultiplier", &SwayModule::AimMultiplier);
    type.Field("LookPositionSway", &SwayModule::LookPositionSway);
    type.Field("LookRotationSway", &SwayModule::LookRotationSway);
    type.Field("FallSway", &SwayModule::FallSway);
    type.Field("StrafePositionSway", &SwayModule::StrafePositionSway);
    type.Field("StrafeRotationSway", &SwayModule::StrafeRotationSway);
    type.Field("JumpForce", &SwayModule::JumpForce);
}

// Lists the same three names as StepForceModule, but the types are separate, so a field added to
// one doesn't reach the other.
void EquipmentPhysics::FallImpactModule::Describe(Type<FallImpactModule>& type) {
    type.Field("Enabled", &FallImpactModule::Enabled);
    type.Field("PositionForce", &FallImpactModule::PositionForce);
    type.Field("RotationForce", &FallImpactModule::RotationForce);
}

void EquipmentPhysics::StepForceModule::Describe(Type<StepForceModule>& type) {
    type.Field("Enabled", &StepForceModule::Enabled);
    type.Field("PositionForce", &StepForceModule::PositionForce);
    type.Field("RotationForce", &StepForceModule::RotationForce);
}

void EquipmentPhysics::Describe(Type<EquipmentPhysics>& type) {
    // The registered name is GeneralSettings although the type is BaseSettings; it has nothing to
    // do with the GeneralSettings of EquipmentItem.
    type.Field("GeneralSettings", &EquipmentPhysics::GeneralSettings);
    type.Field("Input", &EquipmentPhysics::Input);
    type.Field("Sway", &EquipmentPhysics::Sway);
    type.Field("FallImpact", &EquipmentPhysics::FallImpact);
    // Walking, crouching and running each have an entry of their own, so one can be tuned or
    // disabled without the others.
    type.Field("WalkStepForce", &EquipmentPhysics::WalkStepForce);
    type.Field("CrouchStepForce", &EquipmentPhysics::CrouchStepForce);
    type.Field("RunStepForce", &EquipmentPhysics::RunStepForce);
    // The five states are registered side by side and none falls back on another here, so a value
    // meant for all of them has to be set in each.
    type.Field("IdleState", &EquipmentPhysics::IdleState);
    type.Field("WalkState", &EquipmentPhysics::WalkState);
    type.Field("RunState", &EquipmentPhysics::RunState);
    type.Field("AimState", &EquipmentPhysics::AimState);
    type.Field("CrouchState", &EquipmentPhysics::CrouchState);
}

}  // namespace hg
