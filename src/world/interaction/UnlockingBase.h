#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "framework/items/ItemContainer.h"
#include "shell/screens/StoreGroup.h"
#include "world/interaction/ControlsHold.h"
#include "world/interaction/ViewTakeover.h"

namespace hg {

class AudioClip;
class AudioSource;
class Inventory;

/// The screen of a lock game. Its object is active, and the game paused, for the length of one attempt; switching the
/// object off gives the attempt up.
class UnlockingBase : public Component {
public:
    /// Asks for a lock that is drawn at random.
    static constexpr int AnyId = -1;

    static void Describe(Type<UnlockingBase>& type);

    /// Begins an attempt on the lock that `id` stands for.
    virtual void Setup(int id, Callback<void()> onUnlocked = {});
    virtual void PlaySound(const Ref<AudioClip>& clip);

    /// Drops the listeners, and gives the player the game and its display back.
    virtual void ResetAll();

    // These two throw without an inventory. They use the storage, whatever the flags say.
    virtual void RemoveInventoryItems(std::string_view itemName, int count, ItemContainerFlags flags);
    virtual bool AddInventoryItems(std::string_view itemName, int count, ItemContainerFlags flags);
    virtual int InventoryItemCount(std::string_view itemName) const;

    /// Grants the items for a rewarded advert.
    void AddByAds(const std::string& itemName, int count);

    /// What the screen offers for a rewarded advert: more of what the game uses up.
    StoreGroup::StoreItem saleItem;
    Hook<> unlockedCallback;

protected:
    void OnStart() override;
    void OnValidate() override;
    void OnLateFrame() override { m_controls.Maintain(); }
    void OnDisable() override { ResetAll(); }

    /// Whether the pause menu or another screen lies over this one, and has the pointer.
    bool IsCovered() const;

    Ref<AudioSource> Audio;
    Ref<hg::Player> Player;

private:
    void OnSaleChosen(const StoreGroup::StoreItem& item, const StoreGroup::ItemPurchaseDetails& option);
    hg::Inventory& RequiredInventory() const;

    Ref<hg::Inventory> Inventory;
    ControlsHold m_controls;
    ViewTakeover m_view;
};

}  // namespace hg
