#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace hg {

class NavigationAgent;

/// A component that steers the navigation agent on its object.
class NavigableBehaviour : public Component {
public:
    static void Describe(Type<NavigableBehaviour>& type);

    void MoveTo(Vector3 position) const;

protected:
    void OnCreate() override;

    Ref<NavigationAgent> agent;
};

/// Marks a target that may be given a speed. It does not move by itself.
class MovingTarget final : public Component {
public:
    static void Describe(Type<MovingTarget>& type);

    void MoveToPosition() {}

private:
    float m_MovingSpeed = 0.0f;
};

}  // namespace hg
