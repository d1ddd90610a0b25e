#pragma once

#include "engine/base/Callback.h"
#include "framework/items/ItemContainer.h"
#include "shell/game/ItemSourceType.h"
#include "shell/ui/UIGroup.h"

namespace hg {

class Player;
class PushButton;

/// The shop, where items are had for watching an advert.
class StoreGroup final : public UIGroup {
public:
    /// One way to pay for an offer.
    struct ItemPurchaseDetails {
        static void Describe(hg::Type<ItemPurchaseDetails>& type);

        /// The record must stay where it is for as long as the callback's owner lives.
        void SetupCallback(Callback<void(const ItemPurchaseDetails&)> onClicked) const;

        ItemSourceType Type = ItemSourceType::Game;  ///< An option of type `Game` is not on offer.
        Ref<PushButton> uniqueButton;
    };

    /// An offer. Other screens use it for theirs, with or without an item.
    struct StoreItem {
        using Handler = Callback<void(const StoreItem&, const ItemPurchaseDetails&)>;

        static void Describe(Type<StoreItem>& type);

        /// Connects the button of every option that is on offer. The record must be a field of the handler's owner.
        void SetupCallback(const Handler& callback) const;

        int Count = 1;
        std::string ItemName;
        ItemContainerFlags targetContainer{};
        std::vector<ItemPurchaseDetails> Details;
    };

    static void Describe(Type<StoreGroup>& type);

    void SetupItems();
    void ButtonClick(const StoreItem& item, const ItemPurchaseDetails& details);

    /// Gives the player as many as fit.
    void AddItem(const StoreItem& item, const ItemPurchaseDetails& purchaseDetails) const;

private:
    void OnStart() override;

    std::vector<StoreItem> items;
    Ref<Player> player;
};

}  // namespace hg
