#pragma once

#include "framework/hud/frame/UserInterfaceBehaviour.h"

#include <memory>
#include <string_view>

namespace hg {

class Animator;
class Image;
class InteractiveObject;
class ItemPickup;
class Label;
class RaycastData;
class SaveableItem;

/// The prompt of what is in reach. For a pickup that only fits in exchange for the held item it shows the two items
/// instead, with a ring that fills while the control is held.
class InteractionInterface final : public UserInterfaceBehaviour {
public:
    struct WeaponSwappingModule {
        static void Describe(Type<WeaponSwappingModule>& type);

        Ref<Image> SwapIcon;  ///< The ring. Without it no swap is offered.
        Ref<Image> EquippedItemImg;
        Ref<Image> GroundItemImg;
    };

    static void Describe(Type<InteractionInterface>& type);

    void OnPostAttachment() override;
    void OnPlayerRaycastChanged(const std::shared_ptr<RaycastData>& ray);
    void EnableSwapUI(bool enable) const;

    /// Decides anew, for another held item, whether a swap is on offer.
    void ChangeVisibilityOfSwapIcon(const std::shared_ptr<SaveableItem>& held);
    void UpdateSwapFill(float fill) const;

    /// The prompt for what the game's own ray rests on, given every frame: a phrase to translate, or nothing. What
    /// this display's own ray offers comes first.
    void ShowGamePrompt(std::string_view phrase) const;

private:
    void OnFrame() override;
    void ShowText(const InteractiveObject& object) const;
    void Show(bool prompt, bool swap) const;

    /// The pickup in reach, if it can only be had for `held`.
    Ref<ItemPickup> PickupToSwapFor(const std::shared_ptr<SaveableItem>& held) const;

    Ref<Animator> m_MainAnimator;
    Ref<Animator> m_SwapAnimator;
    Ref<Label> m_MainText;
    WeaponSwappingModule m_WeaponSwapping;
    std::shared_ptr<RaycastData> m_RaycastData;
    Ref<ItemPickup> m_ItemPickup;
};

}  // namespace hg
