/*
 * Turns an item's name and count into a live item when the object is created, and hands that item
 * to a player who interacts with it or walks into its trigger. Both ways end in OnPickUp, which
 * first tries to swap with the equipped item, then to add the stack to the inventory, and reports
 * the outcome on the message feed. The prompt is rebuilt from a saved template whenever the item
 * or the remaining count changes here. Physics contacts are separate and only play impact sounds,
 * limited by a timer.
 */
#include "framework/items/ItemPickup.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/entity/Player.h"
#include "framework/core/extensions/Formatting.h"
#include "framework/core/game/PlayerOptions.h"
#include "framework/hud/frame/MessageDisplayer.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"

namespace hg {
namespace {

constexpr float MaxTriggerRadius = 2.0f;

// Seconds.
constexpr float SilenceAfterCreation = 0.025f;
constexpr float SilenceAfterContact = 0.5f;

constexpr float ContactVolumeDivisor = 5.0f;  ///< Of the squared speed of the impact.
constexpr float MinContactVolume = 0.1f;
constexpr float MaxContactVolume = 0.3f;

std::string Translate(std::string_view phrase) {
    return PlayerOptions::Current().Translate(phrase);
}

std::string HexOf(Color color) {
    return ColorUtils::ColorToHex(ToColor32(color));
}

}  // namespace

void Describe(EnumType<ItemPickup::PickUpMethod>& type) {
    type.Value("TriggerBased", ItemPickup::PickUpMethod::TriggerBased);
    type.Value("InteractionBased", ItemPickup::PickUpMethod::InteractionBased);
}

void ItemPickup::Describe(Type<ItemPickup>& type) {
    type.Base<InteractiveObject>();
    type.Field("m_PickUpMethod", &ItemPickup::m_PickUpMethod);
    type.Field("m_TriggerRadius", &ItemPickup::m_TriggerRadius);
    type.Field("m_SwapTime", &ItemPickup::m_SwapTime);
    type.Field("m_Item", &ItemPickup::m_Item);
    type.Field("m_ItemCount", &ItemPickup::m_ItemCount);
    type.Field("m_TargetContainers", &ItemPickup::m_TargetContainers);
    type.Field("m_CollideSounds", &ItemPickup::m_CollideSounds);
    type.Field("m_PickupSounds", &ItemPickup::m_PickupSounds);
    type.Field("m_PlayCollideSoundThresshold", &ItemPickup::m_PlayCollideSoundThresshold);
    type.Field("m_LayerMask", &ItemPickup::m_LayerMask);
    type.Field("m_BaseMessageColor", &ItemPickup::m_BaseMessageColor);
    type.Field("m_ItemCountColor", &ItemPickup::m_ItemCountColor);
    type.Field("m_InventoryFullColor", &ItemPickup::m_InventoryFullColor);
    type.State("InterractionProgress", &ItemPickup::InterractionProgress);
    type.State("NeedToSwap", &ItemPickup::m_NeedToSwap);
    type.Operation("EnablePickup", &ItemPickup::EnablePickup);
}

// Keeps m_Item equal to the name of the instance, since counting and messages go by m_Item. A null
// item leaves the old name and prompt in place.
void ItemPickup::SetItem(std::shared_ptr<SaveableItem> item) {
    m_ItemInstance = std::move(item);
    if (m_ItemInstance)
        m_Item = m_ItemInstance->Name();
    RefreshInteractionText();
}

Routine ItemPickup::C_DelayedDestroy(float lifeTime) {
    co_await Wait::Seconds(lifeTime);
    Object().Destroy();
}

// Builds the prompt anew with the translated name, because m_InteractionText holds the
// untranslated one. Without an item it falls back to that text.
std::string ItemPickup::TranslatedText() const {
    return m_ItemInstance ? PromptFor(Translate(m_Item)) : m_InteractionText;
}

// Without a swap the item is taken at once. With one, this only restarts the hold timer, and
// OnInteractionUpdate does the taking.
void ItemPickup::OnInteractionStart(Player& player) {
    InteractiveObject::OnInteractionStart(player);
    if (m_NeedToSwap)
        InterractionProgress = 0.0f;
    else
        OnPickUp(player);
}

void ItemPickup::OnInteractionUpdate(Player& player) {
    if (!m_NeedToSwap)
        return;
    // The limit must be exceeded, not just reached: with a swap time of 0.5, a progress of exactly
    // 0.5 still waits for the next update.
    InterractionProgress += Time::Delta();
    if (InterractionProgress > m_SwapTime)
        OnPickUp(player);
}

void ItemPickup::OnInteractionEnd(Player& player) {
    InteractiveObject::OnInteractionEnd(player);
    // Letting go early loses the progress, so separate short presses do not add up to a swap.
    InterractionProgress = 0.0f;
}

void ItemPickup::OnValidate() {
    m_TriggerRadius = Clamp(m_TriggerRadius, 0.0f, MaxTriggerRadius);
}

void ItemPickup::OnCreate() {
    // Saved before SetItem below, which overwrites m_InteractionText with a finished prompt. Taken
    // later, the template would have lost its "{0}" and every later prompt would repeat the first
    // name.
    m_InitialInteractionText = m_InteractionText;
    if (const Ref<const ItemData> data = ItemDatabase::Default()->GetItemData(m_Item))
        SetItem(std::make_shared<SaveableItem>(*data, m_ItemCount));

    // Walking in replaces the interaction here, so the interaction is switched off and a trigger
    // sphere is added to report who enters.
    if (m_PickUpMethod == PickUpMethod::TriggerBased) {
        SetInteractionEnabled(false);
        SphereCollider& reach = Object().Add<SphereCollider>();
        reach.SetTrigger(true);
        reach.SetRadius(m_TriggerRadius);
    }

    m_RigidB = Object().Get<RigidBody>();
    // Keeps contacts made right after creation silent, such as those of an object that appears
    // already touching something.
    m_NextTimePlayCollideSound = Time::Now() + SilenceAfterCreation;
}

void ItemPickup::OnTriggerEnter(Collider& other) {
    if (m_PickUpMethod != PickUpMethod::TriggerBased)
        return;
    if (const Ref<Player> player = other.Object().Get<Player>())
        OnPickUp(*player);
}

void ItemPickup::OnContact(const Contact& contact) {
    if (!m_RigidB || !m_LayerMask.Contains(contact.Other->Object().GetLayer()))
        return;
    if (Time::Now() <= m_NextTimePlayCollideSound)
        return;

    // Both sides are squared speeds: a threshold of 4 means the object must move faster than 2.
    if (LengthSquared(m_RigidB->Velocity()) > m_PlayCollideSoundThresshold) {
        // A squared impact speed of 1 gives 1 / 5 = 0.2. Below 0.5 the volume stays at 0.1, and
        // above 1.5 it stays at 0.3.
        const float force = LengthSquared(contact.RelativeVelocity) / ContactVolumeDivisor;
        m_CollideSounds.PlayAtPosition(ItemSelection::Method::Random, GetTransform().Position(),
                                       Clamp(force, MinContactVolume, MaxContactVolume));
    }
    // The pause starts after a contact that was too slow to be heard as well.
    m_NextTimePlayCollideSound = Time::Now() + SilenceAfterContact;
}

void ItemPickup::OnPickUp(Player& player) {
    if (m_IsTaken)
        return;
    if (!m_ItemInstance) {
        Log::Error("Item Instance is null, can't pick up anything.");
        return;
    }
    // Tried before adding, as a swap applies only when the target container is full. On success
    // the whole stack changes hands, so no remainder is worked out.
    if (TrySwap(player)) {
        // The object outlives this call until the end of the frame, so m_ItemInstance can still be
        // read below.
        Vanish();
        player.GetInventory()->PickedUp.Send(m_ItemInstance->GetData());
        return;
    }

    const int offered = m_ItemInstance->CurrentStackSize();
    const int taken = AddTo(*player.GetInventory());
    if (taken == 0) {
        Announce(Format(Translate("InventoryFull"), HexOf(m_InventoryFullColor)));
        return;
    }

    AnnounceTaken(taken);
    m_PickupSounds.Play2D();
    // Of 30 offered with room for 20, the remaining 10 stay in this object and the prompt shows
    // the new count. Only a stack taken whole removes the object.
    if (taken < offered) {
        m_ItemInstance->SetCurrentStackSize(offered - taken);
        RefreshInteractionText();
    } else {
        Vanish();
    }
    player.GetInventory()->PickedUp.Send(m_ItemInstance->GetData());
}

// The order of the conditions matters: SwapItems is attempted last, so nothing is exchanged unless
// the target container exists, is full, and the player has something equipped.
bool ItemPickup::TrySwap(Player& player) const {
    const Ref<ItemContainer> target = player.GetInventory()->GetContainerWithFlags(m_TargetContainers);
    return target && target->ContainerIsFull() && player.EquippedItem.Get() && player.SwapItems.Try(m_ItemInstance);
}

// Measures the result by counting before and after: 10 before and 25 after means 15 were taken. A
// successful add that leaves the count unchanged still returns 1, because the caller reads 0 as a
// full inventory.
int ItemPickup::AddTo(Inventory& inventory) const {
    const int before = inventory.GetItemCount(m_Item);
    if (!inventory.AddItem(m_ItemInstance, m_TargetContainers))
        return 0;
    return std::max(inventory.GetItemCount(m_Item) - before, 1);
}

void ItemPickup::AnnounceTaken(int count) const {
    const std::string color = HexOf(m_ItemCountColor);
    // Decided by the item's stack limit and not by `count`, so a single piece of a stackable item
    // is still announced with its number.
    if (m_ItemInstance->GetData()->StackSize() > 1)
        Announce(Format(Translate("PickupMessageMore"), color, Translate(m_Item), count));
    else
        Announce(Format(Translate("PickupMessage"), color, Translate(m_Item)));
}

void ItemPickup::Announce(const std::string& message) const {
    if (const Ref<MessageDisplayer> feed = MessageDisplayer::Instance())
        feed->PushMessage(message, m_BaseMessageColor);
}

void ItemPickup::Vanish() {
    // Set before Taken is sent, so a listener that leads back into OnPickUp finds the item already
    // gone.
    m_IsTaken = true;
    Taken.Send();
    Object().Destroy();
}

void ItemPickup::RefreshInteractionText() {
    if (m_ItemInstance)
        m_InteractionText = PromptFor(m_Item);
}

// Needs m_ItemInstance, which both callers check. With the template "Take {0}", a stack of 3 named
// "Apple" gives "Take APPLE x 3", and a single one gives "Take APPLE".
std::string ItemPickup::PromptFor(std::string_view itemName) const {
    std::string prompt = Format(m_InitialInteractionText, ToUpper(itemName));
    if (const int count = m_ItemInstance->CurrentStackSize(); count > 1)
        prompt += fmt::format(" x {}", count);
    return prompt;
}

}  // namespace hg
