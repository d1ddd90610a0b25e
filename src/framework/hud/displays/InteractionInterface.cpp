/*
 * Shows either a text prompt or a swap display for what the player's ray rests on. A new ray
 * result is stored in m_RaycastData, then PickupToSwapFor decides whether the held item would have
 * to be given up, and EnableSwapUI opens one display and closes the other. A change of the held
 * item runs the same decision again. OnFrame keeps the ring and the words up to date, and
 * ShowGamePrompt may use the text only while the stored ray offers nothing interactive.
 */
#include "framework/hud/displays/InteractionInterface.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/entity/Player.h"
#include "framework/core/game/PlayerOptions.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemPickup.h"
#include "framework/items/SaveableItem.h"

namespace hg {

void InteractionInterface::WeaponSwappingModule::Describe(Type<WeaponSwappingModule>& type) {
    type.Field("SwapIcon", &WeaponSwappingModule::SwapIcon);
    type.Field("EquippedItemImg", &WeaponSwappingModule::EquippedItemImg);
    type.Field("GroundItemImg", &WeaponSwappingModule::GroundItemImg);
}

void InteractionInterface::Describe(Type<InteractionInterface>& type) {
    type.Field("m_MainAnimator", &InteractionInterface::m_MainAnimator);
    type.Field("m_SwapAnimator", &InteractionInterface::m_SwapAnimator);
    type.Field("m_MainText", &InteractionInterface::m_MainText);
    type.Field("m_WeaponSwapping", &InteractionInterface::m_WeaponSwapping);
    type.State("m_ItemPickup", &InteractionInterface::m_ItemPickup);
}

void InteractionInterface::OnPostAttachment() {
    GetPlayer()->RaycastData.AddChangeListener({this, &InteractionInterface::OnPlayerRaycastChanged});
    GetPlayer()->EquippedItem.AddChangeListener({this, &InteractionInterface::ChangeVisibilityOfSwapIcon});
}

void InteractionInterface::OnPlayerRaycastChanged(const std::shared_ptr<RaycastData>& ray) {
    // Stored before anything else, since PickupToSwapFor reads the member and would otherwise
    // judge the previous target.
    m_RaycastData = ray;
    if (ray && ray->IsInteractive()) {
        ShowText(*ray->GetInteractiveObject());
        ChangeVisibilityOfSwapIcon(GetPlayer()->EquippedItem.Get());
        return;
    }
    Show(false, false);
    // The pickup is told that no swap is pending before the reference to it is dropped.
    if (m_ItemPickup)
        m_ItemPickup->SetNeedToSwap(false);
    m_ItemPickup = nullptr;
}

// The two displays exclude each other: true shows the swap and hides the prompt, false does the
// reverse. A ray that is present but not interactive leaves both as they are.
void InteractionInterface::EnableSwapUI(bool enable) const {
    const std::shared_ptr<RaycastData>& ray = GetPlayer()->RaycastData.Get();
    if (!ray)
        Show(false, false);
    else if (ray->IsInteractive())
        Show(!enable, enable);
    if (!enable && m_ItemPickup)
        m_ItemPickup->SetNeedToSwap(false);
}

void InteractionInterface::ChangeVisibilityOfSwapIcon(const std::shared_ptr<SaveableItem>& held) {
    const Ref<ItemPickup> pickup = PickupToSwapFor(held);
    // A result here also means that `held` is not null, since PickupToSwapFor returns nothing
    // without it; the icon lookup below relies on that.
    if (pickup) {
        m_ItemPickup = pickup;
        pickup->SetNeedToSwap(true);
        m_WeaponSwapping.EquippedItemImg->SetSprite(held->GetData()->Icon());
        m_WeaponSwapping.GroundItemImg->SetSprite(pickup->ItemInstance()->GetData()->Icon());
    }
    EnableSwapUI(static_cast<bool>(pickup));
}

void InteractionInterface::UpdateSwapFill(float fill) const {
    m_WeaponSwapping.SwapIcon->SetFillAmount(fill);
}

// An empty phrase closes the prompt but leaves its last words in the label, so they do not vanish
// before the display does.
void InteractionInterface::ShowGamePrompt(std::string_view phrase) const {
    if (m_RaycastData && m_RaycastData->IsInteractive())
        return;
    if (!phrase.empty()) {
        if (std::string text = PlayerOptions::Current().Translate(phrase); text != m_MainText->Text())
            m_MainText->SetText(text);
    }
    Show(!phrase.empty(), false);
}

void InteractionInterface::OnFrame() {
    // A progress of 0.5 against a swap time of 2 fills a quarter of the ring.
    if (m_ItemPickup)
        UpdateSwapFill(m_ItemPickup->InterractionProgress / m_ItemPickup->SwapTime());

    // What stays in view can still change its words: a stack taken in part has another count, and the player may
    // choose another language.
    const Ref<InteractiveObject> inView = m_RaycastData ? m_RaycastData->GetInteractiveObject() : nullptr;
    if (inView && m_RaycastData->IsInteractive())
        ShowText(*inView);
}

// Runs every frame while something is in view, so the label is written only when the words differ.
void InteractionInterface::ShowText(const InteractiveObject& object) const {
    if (std::string text = object.TranslatedText(); text != m_MainText->Text())
        m_MainText->SetText(text);
}

void InteractionInterface::Show(bool prompt, bool swap) const {
    m_MainAnimator->SetBool("Show", prompt);
    if (m_SwapAnimator)
        m_SwapAnimator->SetBool("Show", swap);
}

// Each check guards the next: the cast gives null for interactive objects that are not pickups,
// and both items must be swappable before the container is looked up. A container with room left
// gives null, which keeps the plain prompt.
Ref<ItemPickup> InteractionInterface::PickupToSwapFor(const std::shared_ptr<SaveableItem>& held) const {
    if (!m_WeaponSwapping.SwapIcon || !held || !m_RaycastData || !m_RaycastData->IsInteractive())
        return nullptr;
    const Ref<ItemPickup> pickup = dynamic_cast<ItemPickup*>(m_RaycastData->GetInteractiveObject().Get());
    if (!pickup || !pickup->ItemInstance())
        return nullptr;
    if (!GetPlayer()->ItemIsSwappable.Try(held) || !GetPlayer()->ItemIsSwappable.Try(pickup->ItemInstance()))
        return nullptr;
    const Ref<ItemContainer> container = PlayerStorage()->GetContainerWithFlags(pickup->TargetContainers());
    return container && container->ContainerIsFull() ? pickup : nullptr;
}

}  // namespace hg
