#pragma once

#include "framework/hud/slots/ItemSlotInterface.h"

namespace hg {

/// One sector of the item wheel, with a mark that tells the highlighted and the chosen one from the rest.
class UI_WheelSlot final : public ItemSlotInterface {
public:
    enum class SelectionGraphicState { Normal, Highlighted };

    static void Describe(Type<UI_WheelSlot>& type);

    /// In the normal state only a selected slot shows its mark.
    void SetSlotHighlights(SelectionGraphicState state) const;

private:
    void OnCreate() override;

    Ref<Image> m_SelectionGraphic;
    Color m_SelectionGraphicColor = Colors::White;
    Color m_SelectionGraphicHighlightedColor = Grey;
};

}  // namespace hg
