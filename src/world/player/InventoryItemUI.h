/*
 * Declares a row that holds references to its widgets and no item data, which is why showing
 * another item can be const.
 */
#pragma once

#include "engine/scene/Component.h"

namespace hg {

class Image;
class Label;
class Sprite;

/// One row of the inventory screen.
class InventoryItemUI final : public Component {
public:
    static void Describe(Type<InventoryItemUI>& type);

    void Show(std::string_view title, const Ref<Sprite>& picture, std::string_view countText) const;

private:
    Ref<Image> _icon;
    Ref<Label> _title;
    Ref<Label> _ammoText;
};

}  // namespace hg
