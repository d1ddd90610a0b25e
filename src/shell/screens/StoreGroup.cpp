/*
 * Carries a click on an offer's button to the item in the inventory. Each option's button calls
 * back with its own record, StoreItem adds the offer it belongs to, and ButtonClick asks for an
 * advert. Only a watched advert reaches AddItem; otherwise a popup is shown.
 */
#include "shell/screens/StoreGroup.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/ui/controls/PushButton.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "shell/ads/Monetization.h"
#include "shell/game/ShellLinks.h"
#include "shell/ui/GameUIManager.h"

namespace hg {

void StoreGroup::ItemPurchaseDetails::Describe(hg::Type<ItemPurchaseDetails>& type) {
    type.Field("Type", &ItemPurchaseDetails::Type);
    type.Field("uniqueButton", &ItemPurchaseDetails::uniqueButton);
}

void StoreGroup::ItemPurchaseDetails::SetupCallback(Callback<void(const ItemPurchaseDetails&)> onClicked) const {
    // The listener keeps a bare pointer to this record, so a vector of options must not grow or be
    // reassigned once its buttons are connected.
    uniqueButton->OnClick.AddListener([this, onClicked = std::move(onClicked)] {
        if (onClicked)
            onClicked(*this);
    });
}

void StoreGroup::StoreItem::Describe(Type<StoreItem>& type) {
    type.Field("Count", &StoreItem::Count);
    type.Field("ItemName", &StoreItem::ItemName);
    type.Field("targetContainer", &StoreItem::targetContainer);
    type.Field("Details", &StoreItem::Details);
}

void StoreGroup::StoreItem::SetupCallback(const Handler& callback) const {
    // Holds a copy of the handler but only a pointer to the offer. It is bound below to the
    // handler's own owner, so the wrapper belongs to the same object as the handler.
    const auto forward = [this, callback](const ItemPurchaseDetails& option) { callback(*this, option); };
    for (const ItemPurchaseDetails& option : Details) {
        if (option.Type != ItemSourceType::Game)
            option.SetupCallback({callback.Owner(), forward});
    }
}

void StoreGroup::Describe(Type<StoreGroup>& type) {
    type.Base<UIGroup>();
    type.Field("items", &StoreGroup::items);
}

void StoreGroup::SetupItems() {
    for (const StoreItem& item : items)
        item.SetupCallback({this, &StoreGroup::ButtonClick});
}

void StoreGroup::ButtonClick(const StoreItem& item, const ItemPurchaseDetails& details) {
    if (details.Type != ItemSourceType::Ads)
        return;
    // The offer and the option are copied, since the answer can come after this call has returned
    // and its reference parameters are gone.
    const auto onAnswer = [this, item, details](bool wasWatched) {
        if (wasWatched)
            AddItem(item, details);
        else
            GameUIManager::Instance()->ShowPopop(GameUIManager::NoConnectionTag);
    };
    Monetization::Instance()->ShowRewarded(Placements::Shop, {this, onAnswer});
}

void StoreGroup::AddItem(const StoreItem& item, const ItemPurchaseDetails& purchaseDetails) const {
    const int added = player->GetInventory()->AddItem(item.ItemName, item.Count, item.targetContainer);
    const Ref<IItemGrantListener> listener = Find::First<IItemGrantListener>();
    // The listener hears of a grant only when something fitted. With a Count of 5 and room for 3
    // it is called once, with the item and the way it was paid for, but not the number.
    if (added > 0 && listener)
        listener->OnItemGranted(*ItemDatabase::Default()->GetItemData(item.ItemName), purchaseDetails.Type);
}

void StoreGroup::OnStart() {
    // The search includes inactive objects, so the player is found even if it is switched off when
    // the shop starts. AddItem uses the result without a check.
    player = Find::First<Player>(Inactive::Include);
    SetupItems();
}

}  // namespace hg
