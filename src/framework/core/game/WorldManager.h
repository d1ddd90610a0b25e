#pragma once

#include "framework/core/game/Singleton.h"

namespace hg {

/// Says where north is.
class WorldManager final : public Singleton<WorldManager> {
public:
    static void Describe(Type<WorldManager>& type);

    /// Degrees to the right of the world's forward axis.
    float NorthDirection() const { return m_NorthAngleDirection; }

    /// Of unit length.
    Vector3 GetNorthDirection() const { return AngleAxis(m_NorthAngleDirection, Axis::Up) * Axis::Forward; }

private:
    float m_NorthAngleDirection = 0.0f;
};

}  // namespace hg
