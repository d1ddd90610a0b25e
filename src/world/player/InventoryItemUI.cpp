/*
 * Fills the three widgets of a row with a ready picture and ready texts, which are shown as given,
 * so translating and formatting are up to the caller.
 */
#include "world/player/InventoryItemUI.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hg {

void InventoryItemUI::Describe(Type<InventoryItemUI>& type) {
    type.Field("_icon", &InventoryItemUI::_icon);
    type.Field("_title", &InventoryItemUI::_title);
    type.Field("_ammoText", &InventoryItemUI::_ammoText);
}

void InventoryItemUI::Show(std::string_view title, const Ref<Sprite>& picture, std::string_view countText) const {
    _title->SetText(title);
    _icon->SetSprite(picture);
    _ammoText->SetText(countText);
}

}  // namespace hg
