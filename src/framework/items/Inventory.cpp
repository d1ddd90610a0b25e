/*
 * Keeps an entity's containers in two lists, those it built itself and all of them with the
 * attached ones. Lookups and changes from outside first make sure that the containers are built,
 * then walk a list in order, so earlier containers win. A change in a listed container arrives at
 * one listener and goes out as one message. Dropping copies the item's world object into the
 * scene, releases its body and hands the item to the pickup on the copy.
 */
#include "framework/items/Inventory.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Objects.h"
#include "framework/items/ItemDatabase.h"
#include "framework/items/ItemPickup.h"

#include <utility>

namespace hg {
namespace {

/// Metres. With a wall ahead an item is put down this far behind the entity.
constexpr float DropBehindDistance = 0.2f;

}  // namespace

void Inventory::Describe(Type<Inventory>& type) {
    type.Field("m_InitialContainers", &Inventory::m_InitialContainers);
    type.Field("m_DropItemsOnDeath", &Inventory::m_DropItemsOnDeath);
    type.Field("m_DropSounds", &Inventory::m_DropSounds);
    type.Field("m_DropOffset", &Inventory::m_DropOffset);
    type.Field("m_DropAngularFactor", &Inventory::m_DropAngularFactor);
    type.Field("m_DropSpeed", &Inventory::m_DropSpeed);
    type.Field("m_WallsLayer", &Inventory::m_WallsLayer);
    type.State("Contents", &Inventory::Contents);
}

const Inventory::ContainerList& Inventory::Containers() {
    InitiateContainers();
    return m_AllContainers;
}

void Inventory::AddContainer(const std::shared_ptr<ItemContainer>& container, bool add) {
    // Asking through `Containers()` forces the build first. A container attached before it would
    // be lost, because the build assigns the whole list. Containers are compared by identity, so
    // attaching twice or detaching a stranger does nothing.
    const bool isAttached = std::ranges::count(Containers(), container) > 0;
    if (add && !isAttached) {
        m_AllContainers.push_back(container);
        container->Changed.AddListener({this, &Inventory::OnContainerChanged});
    } else if (!add && isAttached) {
        container->Changed.RemoveListener({this, &Inventory::OnContainerChanged});
        // The copy matters when the caller passes an element of this very list: erasing shifts the
        // elements, and the reference would then name another container. For the same reason the
        // listener is removed before this.
        std::erase(m_AllContainers, std::shared_ptr(container));
    }
}

Ref<ItemContainer> Inventory::GetContainerWithFlags(ItemContainerFlags flags) {
    for (const auto& container : Containers()) {
        // A request for Storage and Hotbar is 1 + 4 = 5; it matches a container flagged 1 or 4,
        // but not Equipment, which is 2.
        if (HasFlag(flags, container->Flag()))
            return *container;
    }
    return nullptr;
}

Ref<ItemContainer> Inventory::GetContainerWithName(std::string_view name) {
    const auto found = std::ranges::find(Containers(), name, &ItemContainer::Name);
    // Comparing with this list's end is valid because `Containers()` returns a reference to the
    // same list.
    return found == m_AllContainers.end() ? nullptr : found->get();
}

bool Inventory::AddItem(const std::shared_ptr<SaveableItem>& item, ItemContainerFlags flags) {
    // Stops at the first container that accepts. A stack that fits only in part counts as
    // accepted, so the later containers are not asked.
    return std::ranges::any_of(Containers(), [&](const auto& container) {
        return HasFlag(flags, container->Flag()) && container->AddItem(item);
    });
}

int Inventory::AddItem(std::string_view itemName, int amountToAdd, ItemContainerFlags flags) {
    const Ref<ItemContainer> container = GetContainerWithFlags(flags);
    return container ? container->AddItem(itemName, amountToAdd) : 0;
}

bool Inventory::RemoveItem(const std::shared_ptr<SaveableItem>& item) {
    return std::ranges::any_of(Containers(), [&](const auto& container) { return container->RemoveItem(item); });
}

int Inventory::RemoveItems(std::string_view itemName, int amountToRemove, ItemContainerFlags flags) {
    // Copies, since a removal may free the item that the name belongs to, and its listeners may change the list.
    const std::string wanted(itemName);
    const ContainerList containers = Containers();

    int removed = 0;
    for (const auto& container : containers) {
        if (HasFlag(flags, container->Flag()))
            removed += container->RemoveItem(wanted, amountToRemove - removed);
    }
    return removed;
}

int Inventory::GetItemCount(std::string_view itemName) {
    int count = 0;
    for (const auto& container : Containers())
        count += container->GetItemCount(itemName);
    return count;
}

Ref<ItemSlot> Inventory::GetItemSlot(const std::shared_ptr<SaveableItem>& item) {
    InitiateContainers();
    for (const auto& container : m_SavableContainers) {
        if (const int position = container->GetPositionOfItem(item); position >= 0)
            return (*container)[position];
    }
    return nullptr;
}

Ref<ItemSlot> Inventory::GetItemSlotByName(std::string_view itemName) {
    InitiateContainers();
    for (const auto& container : m_SavableContainers) {
        if (const Ref<ItemSlot> slot = container->FirstSlotHolding(itemName))
            return slot;
    }
    return nullptr;
}

// By value: the caller may hand in a slot's own pointer, which taking the item out of its slot clears.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool Inventory::TryDropItem(std::shared_ptr<SaveableItem> item, bool tryRemoveFromContainers) {
    // Checked before the removal, so an item that cannot appear in the world stays where it is.
    if (!item || !item->GetData()->WorldObject())
        return false;
    // An item found in no container is refused here, before a copy of it enters the scene.
    if (tryRemoveFromContainers && !RemoveItem(item))
        return false;
    Drop(item);
    return true;
}

void Inventory::OnCreate() {
    // Leaves before the death listener is added and before the containers are filled, since
    // choosing their items reads the database.
    if (!ItemDatabase::Default()) {
        Log::Error("{}: No ItemDatabase found, this storage component will be disabled!", Location());
        SetEnabled(false);
        return;
    }
    Entity()->Death.AddListener({this, &Inventory::OnDeath});
    InitiateContainers();
}

void Inventory::OnDeath() {
    if (!m_DropItemsOnDeath)
        return;
    // Walks a copy, because emptying a slot notifies listeners, and one of them may attach or
    // detach a container. Attached containers are emptied as well.
    for (const auto& container : ContainerList(m_AllContainers)) {
        for (const auto& slot : *container) {
            if (!slot->HasItem())
                continue;
            TryDropItem(slot->Item());
            // Runs whatever the drop returned, so an item without a world object is gone from the
            // slot too.
            slot->SetItem(nullptr);
        }
    }
}

void Inventory::OnContainerChanged() {
    Guarded(*this, [this] { ContainerChanged.Send(); });
}

void Inventory::InitiateContainers() {
    // The flag is set before the work, so a call that comes back here during the build returns at
    // once and does not build twice.
    if (std::exchange(m_ContainersAreBuilt, true))
        return;
    for (const ContainerGenerator& generator : m_InitialContainers) {
        m_SavableContainers.push_back(generator.GenerateContainer(GetTransform()));
        // Added after the generator has filled the slots, so the starting items do not send
        // `ContainerChanged`.
        m_SavableContainers.back()->Changed.AddListener({this, &Inventory::OnContainerChanged});
    }
    m_AllContainers = m_SavableContainers;
}

void Inventory::Drop(const std::shared_ptr<SaveableItem>& item) {
    const bool facesWall = FacesWall();
    // With the default offset, a wall within 0.8 ahead moves the item from z 0.8 to z -0.2. The
    // height is kept and the sideways part dropped.
    const Vector3 offset = facesWall ? Vector3(0.0f, m_DropOffset.y, -DropBehindDistance) : m_DropOffset;
    const CopyPlace place{.Position = Entity()->GetTransform().PointToWorld(offset),
                          .Rotation = facesWall ? LookRotation(Entity()->LookDirection.Get()) : Random::Rotation()};

    const Ref<SceneObject> dropped = Objects::Copy(*item->GetData()->WorldObject(), place);
    Release(*dropped, !facesWall);
    m_DropSounds.Play2D();
    // A world object without a pickup still appears, but the item is not handed to it.
    if (const Ref<ItemPickup> pickup = dropped->Get<ItemPickup>())
        pickup->SetItem(item);
}

bool Inventory::FacesWall() const {
    const Transform& body = Entity()->GetTransform();
    // Looks from the body's position along its forward axis, and only at the wall layers.
    return Physics::CastRay({body.Position(), body.Forward()}, m_DropOffset.z, m_WallsLayer).has_value();
}

void Inventory::Release(const SceneObject& dropped, bool throwIt) const {
    const Ref<RigidBody> body = dropped.Get<RigidBody>();
    if (!body)
        return;

    // The item starts close to its owner, and without this their colliders could push against each
    // other.
    const Ref<Collider> ownCollider = Entity()->Object().Get<Collider>();
    if (const Ref<Collider> itsCollider = dropped.Get<Collider>(); ownCollider && itsCollider)
        Physics::IgnoreCollisions(*ownCollider, *itsCollider);

    // Must come before the torque and the force, which do not move a kinematic body.
    body->SetKinematic(false);
    if (throwIt) {
        body->AddTorque(ToEuler(Random::Rotation()) * m_DropAngularFactor);
        // A velocity change disregards mass, so light and heavy items leave at the same speed.
        body->AddForce(Entity()->LookDirection.Get() * m_DropSpeed, ForceMode::VelocityChange);
    }
}

std::map<std::string, int> Inventory::Contents() const {
    std::map<std::string, int> counts;
    // Reads the list without building it, so the result is empty until the containers exist.
    // Stacks of 3 and 5 under one name are reported as 8.
    for (const auto& container : m_AllContainers) {
        for (const auto& slot : *container) {
            if (slot->HasItem())
                counts[slot->Item()->Name()] += slot->Item()->CurrentStackSize();
        }
    }
    return counts;
}

}  // namespace hg
