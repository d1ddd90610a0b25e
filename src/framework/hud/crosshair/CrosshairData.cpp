/*
 * Ties the settings of static and dynamic crosshairs to the names under which they are described.
 * CrosshairData holds both kinds of settings side by side, along with a Type value that tells the
 * kinds apart.
 */
#include "framework/hud/crosshair/CrosshairData.h"

#include "engine/data/Type.h"
#include "engine/ui/Sprite.h"

namespace hg {

// An enum can have no member functions, so its description is a free function.
void Describe(EnumType<CrosshairType>& type) {
    type.Value("Static", CrosshairType::Static);
    type.Value("Dynamic", CrosshairType::Dynamic);
}

void StaticCrosshairSettings::Describe(Type<StaticCrosshairSettings>& type) {
    type.Field("Sprite", &StaticCrosshairSettings::Sprite);
    type.Field("Size", &StaticCrosshairSettings::Size);
}

void DynamicCrosshairSettings::Describe(Type<DynamicCrosshairSettings>& type) {
    type.Field("IdleScale", &DynamicCrosshairSettings::IdleScale);
    type.Field("CrouchScale", &DynamicCrosshairSettings::CrouchScale);
    type.Field("WalkScale", &DynamicCrosshairSettings::WalkScale);
    type.Field("RunScale", &DynamicCrosshairSettings::RunScale);
    type.Field("JumpScale", &DynamicCrosshairSettings::JumpScale);
    type.Field("AimMultiplier", &DynamicCrosshairSettings::AimMultiplier);
    // The quoted names are separate from the members' own, prefix included, so renaming a member
    // does not rename its field.
    type.Field("m_PunchSize", &DynamicCrosshairSettings::m_PunchSize);
    type.Field("m_MoveSpeed", &DynamicCrosshairSettings::m_MoveSpeed);
}

// The class has a member called Type, which hides the template of that name here, hence the hg::
// in front.
void CrosshairData::Describe(hg::Type<CrosshairData>& type) {
    type.Field("ItemName", &CrosshairData::ItemName);
    type.Field("NormalColor", &CrosshairData::NormalColor);
    type.Field("OnEntityColor", &CrosshairData::OnEntityColor);
    type.Field("ShowWhenAiming", &CrosshairData::ShowWhenAiming);
    type.Field("Type", &CrosshairData::Type);
    type.Field("StaticCrosshair", &CrosshairData::StaticCrosshair);
    type.Field("DynamicCrosshair", &CrosshairData::DynamicCrosshair);
}

}  // namespace hg
