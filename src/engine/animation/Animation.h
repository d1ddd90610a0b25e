#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <vector>

namespace hg {

/// A component that poses objects at the frame's turn for animation.
class AnimationPlayer : public Component {
public:
    static void Describe(Type<AnimationPlayer>& type);

    /// An unscaled player goes on while the game is paused.
    bool IsUnscaled() const { return m_isUnscaled; }
    void SetUnscaled(bool unscaled) { m_isUnscaled = unscaled; }

protected:
    /// Asks for `Animate` calls, which go on until the component stops running or has nothing more to do.
    void Wake();

private:
    friend class Animation;

    void OnEnable() override { Wake(); }

    /// Returns whether it wants the next frame too.
    virtual bool Animate(float seconds) = 0;

    bool m_isUnscaled = false;
    bool m_isAwake = false;
};

/// Runs the players that are awake.
class Animation final : public Service<Animation> {
public:
    void Update();

private:
    friend class AnimationPlayer;

    std::vector<Ref<AnimationPlayer>> m_players;
};

void RegisterAnimationComponents();

}  // namespace hg
