#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace hg {

class Animator;

/// Eases a monster's animator between standing, walking and running.
class AIAnimations : public Component {
public:
    static constexpr float Standing = 0.0f;
    static constexpr float Walking = 1.0f;
    static constexpr float Running = 2.0f;

    static void Describe(Type<AIAnimations>& type);

    void SetMoving(float target) { targetMovingParameter = target; }
    bool IsMovingNodeActive() const;

protected:
    AIAnimations() = default;

    void OnFrame() override;

    Ref<Animator> animator;

private:
    float smoothing = 0.0f;  ///< The most that the moving parameter changes in a frame.
    std::string walkingNodeName = "Moving";
    std::string movingParameter = "moving";
    float targetMovingParameter = Standing;
};

}  // namespace hg
