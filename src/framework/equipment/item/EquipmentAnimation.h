#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace hg {

class AnimationClip;
class Animator;
class AnimatorGraph;

/// The graph that the arms follow while an item is held, and the clips that the item puts in place of the graph's.
class AnimationOverrideClips {
public:
    struct AnimationClipPair {
        static void Describe(Type<AnimationClipPair>& type);

        Ref<AnimationClip> Original;
        Ref<AnimationClip> Override;
    };

    static void Describe(Type<AnimationOverrideClips>& type);

    Ref<AnimatorGraph> Controller() const { return m_Controller; }
    const std::vector<AnimationClipPair>& Clips() const { return m_Clips; }

private:
    Ref<AnimatorGraph> m_Controller;
    std::vector<AnimationClipPair> m_Clips;
};

/// Brings an item's own clips to the arms, which all items share.
class EquipmentAnimation final : public Component {
public:
    static void Describe(Type<EquipmentAnimation>& type);

    /// Restarts the animator. Without an animator or a graph it changes nothing.
    void AssignAnimations(const Ref<Animator>& animator) const;

private:
    AnimationOverrideClips m_Clips;
};

}  // namespace hg
