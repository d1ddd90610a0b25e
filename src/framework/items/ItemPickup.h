#pragma once

#include "engine/base/Color.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Layers.h"
#include "engine/time/Routine.h"
#include "framework/core/collections/ProbabilityList.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/items/ItemContainer.h"

namespace hg {

class Inventory;

/// An item lying in the world, taken through the interaction ray or by walking into it.
/// What does not fit of a stack stays lying.
class ItemPickup final : public InteractiveObject, public ITriggerListener, public IContactListener {
public:
    enum class PickUpMethod { TriggerBased, InteractionBased };

    static void Describe(Type<ItemPickup>& type);

    /// Null when the database has no such item.
    const std::shared_ptr<SaveableItem>& ItemInstance() const { return m_ItemInstance; }
    void SetItem(std::shared_ptr<SaveableItem> item);
    ItemContainerFlags TargetContainers() const { return m_TargetContainers; }

    /// Set by the prompt: the interaction must then be held for `SwapTime` seconds.
    bool NeedToSwap() const { return m_NeedToSwap; }
    void SetNeedToSwap(bool needToSwap) { m_NeedToSwap = needToSwap; }
    float SwapTime() const { return m_SwapTime; }

    void EnablePickup(bool enable) { SetInteractionEnabled(enable); }

    /// Destroys the object after `lifeTime` scaled seconds.
    Routine C_DelayedDestroy(float lifeTime);

    /// Brings the prompt up to date with the item.
    void OnLoad() { RefreshInteractionText(); }

    std::string TranslatedText() const override;
    void OnInteractionStart(Player& player) override;
    void OnInteractionUpdate(Player& player) override;
    void OnInteractionEnd(Player& player) override;

    /// When the last of it has been taken, just before its object is destroyed.
    Message<> Taken;

    /// Seconds for which a swap has been held.
    float InterractionProgress = 0.0f;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContact(const Contact& contact) override;

    void OnPickUp(Player& player);
    bool TrySwap(Player& player) const;

    /// Returns how many of the stack found room.
    int AddTo(Inventory& inventory) const;
    void AnnounceTaken(int count) const;
    void Announce(const std::string& message) const;
    void Vanish();
    void RefreshInteractionText();
    std::string PromptFor(std::string_view itemName) const;

    bool m_NeedToSwap = false;
    PickUpMethod m_PickUpMethod = PickUpMethod::InteractionBased;
    float m_TriggerRadius = 0.5f;  ///< Metres, kept within 0..2.
    float m_SwapTime = 0.0f;
    std::string m_Item;
    int m_ItemCount = 1;
    ItemContainerFlags m_TargetContainers = ItemContainerFlags::AmmoPouch;
    SoundPlayer m_CollideSounds;
    SoundPlayer m_PickupSounds;
    float m_PlayCollideSoundThresshold = 1.0f;  ///< Its own squared speed, at or below which it lands silently.
    LayerMask m_LayerMask;                      ///< What it makes a sound against.
    Color m_BaseMessageColor{1.0f, 1.0f, 1.0f, 0.678f};
    Color m_ItemCountColor{0.976f, 0.6f, 0.129f, 1.0f};
    Color m_InventoryFullColor{1.0f, 0.0f, 0.0f, 1.0f};

    std::shared_ptr<SaveableItem> m_ItemInstance;
    std::string m_InitialInteractionText;  ///< "{0}" is the item's name.
    Ref<RigidBody> m_RigidB;
    float m_NextTimePlayCollideSound = 0.0f;
    bool m_IsTaken = false;  ///< The object lasts until the end of the frame, and must not be taken again meanwhile.
};

void Describe(EnumType<ItemPickup::PickUpMethod>& type);

using ItemPickupRandomList = ProbabilityList<Ref<ItemPickup>>;

}  // namespace hg
