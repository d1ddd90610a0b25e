#pragma once

#include "engine/scene/Layers.h"
#include "framework/core/entity/LivingEntity.h"
#include "framework/core/sound/SoundPlayer.h"
#include "framework/items/Generators.h"

#include <map>

namespace hg {

/// The containers that an entity carries. They are built when first needed, which may be before its creation.
/// A refusal shows only in the result, and a lookup that finds nothing gives an empty reference.
class Inventory final : public LivingEntityComponent {
public:
    using ContainerList = std::vector<std::shared_ptr<ItemContainer>>;

    static void Describe(Type<Inventory>& type);

    const ContainerList& Containers();

    /// Attaches someone else's container, or with `add` off detaches one.
    void AddContainer(const std::shared_ptr<ItemContainer>& container, bool add);

    bool HasContainerWithFlags(ItemContainerFlags flags) { return static_cast<bool>(GetContainerWithFlags(flags)); }
    Ref<ItemContainer> GetContainerWithFlags(ItemContainerFlags flags);
    Ref<ItemContainer> GetContainerWithName(std::string_view name);

    /// Tries each matching container in turn.
    bool AddItem(const std::shared_ptr<SaveableItem>& item, ItemContainerFlags flags);

    /// Asks only the first matching container, and returns how many it took.
    int AddItem(std::string_view itemName, int amountToAdd, ItemContainerFlags flags);

    bool RemoveItem(const std::shared_ptr<SaveableItem>& item);

    /// Returns how many were removed.
    int RemoveItems(std::string_view itemName, int amountToRemove, ItemContainerFlags flags);

    /// Over containers of every kind.
    int GetItemCount(std::string_view itemName);

    // These two do not look into containers that were attached later.
    Ref<ItemSlot> GetItemSlot(const std::shared_ptr<SaveableItem>& item);
    Ref<ItemSlot> GetItemSlotByName(std::string_view itemName);

    /// Throws the item into the world, if it has a world object. It leaves its slot only when asked to.
    bool TryDropItem(std::shared_ptr<SaveableItem> item, bool tryRemoveFromContainers = false);

    /// After any change in any container. An exception from a listener is logged.
    Message<> ContainerChanged;

    /// After something has really been taken from the world, if only a part of a stack.
    Message<Ref<const ItemData>> PickedUp;

private:
    void OnCreate() override;
    void OnDeath();
    void OnContainerChanged();

    /// Does nothing after the first time.
    void InitiateContainers();
    void Drop(const std::shared_ptr<SaveableItem>& item);
    bool FacesWall() const;
    void Release(const SceneObject& dropped, bool throwIt) const;

    /// How many there are of each item, by name.
    std::map<std::string, int> Contents() const;

    std::vector<ContainerGenerator> m_InitialContainers;
    bool m_DropItemsOnDeath = true;
    SoundPlayer m_DropSounds;
    Vector3 m_DropOffset{0.0f, 0.0f, 0.8f};  ///< In the entity's axes. Its z is also how far it looks for a wall.
    float m_DropAngularFactor = 150.0f;
    float m_DropSpeed = 8.0f;  ///< Metres per second.
    LayerMask m_WallsLayer;

    ContainerList m_SavableContainers;  ///< Those built from `m_InitialContainers`.
    ContainerList m_AllContainers;
    bool m_ContainersAreBuilt = false;
};

}  // namespace hg
