/*
 * Puts the held item's graph on the animator it is handed, then swaps in the item's own clips pair
 * by pair.
 */
#include "framework/equipment/item/EquipmentAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"

namespace hg {

void AnimationOverrideClips::AnimationClipPair::Describe(Type<AnimationClipPair>& type) {
    type.Field("Original", &AnimationClipPair::Original);
    type.Field("Override", &AnimationClipPair::Override);
}

void AnimationOverrideClips::Describe(Type<AnimationOverrideClips>& type) {
    type.Field("m_Controller", &AnimationOverrideClips::m_Controller);
    type.Field("m_Clips", &AnimationOverrideClips::m_Clips);
}

void EquipmentAnimation::Describe(Type<EquipmentAnimation>& type) {
    type.Field("m_Clips", &EquipmentAnimation::m_Clips);
}

void EquipmentAnimation::AssignAnimations(const Ref<Animator>& animator) const {
    if (!animator || !m_Clips.Controller())
        return;
    // The pairs replace clips of this graph, so it has to be set before them. With no pairs the
    // graph keeps its own clips.
    animator->SetGraph(m_Clips.Controller());
    for (const AnimationOverrideClips::AnimationClipPair& pair : m_Clips.Clips())
        animator->ReplaceClip(pair.Original, pair.Override);
}

}  // namespace hg
