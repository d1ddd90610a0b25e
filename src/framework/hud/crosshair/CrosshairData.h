#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/data/Context.h"

#include <string>

namespace hg {

class Sprite;

enum class CrosshairType { Static, Dynamic };

void Describe(EnumType<CrosshairType>& type);

struct StaticCrosshairSettings {
    static void Describe(Type<StaticCrosshairSettings>& type);

    Ref<hg::Sprite> Sprite;
    Vector2 Size{64.0f};  ///< Canvas units.
};

/// How far the four bars stand apart, in multiples of the manager's unit.
struct DynamicCrosshairSettings {
    static void Describe(Type<DynamicCrosshairSettings>& type);

    float IdleScale = 1.0f;
    float CrouchScale = 0.65f;
    float WalkScale = 1.2f;
    float RunScale = 1.5f;
    float JumpScale = 1.8f;
    float AimMultiplier = 0.5f;
    float m_PunchSize = 2.0f;  ///< What a use pushes the scale toward, as a factor.
    float m_MoveSpeed = 3.0f;  ///< Units per second.
};

/// The crosshair of one item.
struct CrosshairData {
    static void Describe(hg::Type<CrosshairData>& type);

    std::string ItemName;
    Color NormalColor = Colors::White;
    Color OnEntityColor{1.0f, 0.0f, 0.0f};
    bool ShowWhenAiming = false;
    CrosshairType Type = CrosshairType::Static;
    StaticCrosshairSettings StaticCrosshair;
    DynamicCrosshairSettings DynamicCrosshair;
};

}  // namespace hg
