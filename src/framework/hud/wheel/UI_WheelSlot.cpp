/*
 * Adds to an item slot a mark that the wheel switches between two colours, and that is hidden when
 * the slot is neither highlighted nor selected.
 */
#include "framework/hud/wheel/UI_WheelSlot.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"

namespace hg {

void UI_WheelSlot::Describe(Type<UI_WheelSlot>& type) {
    type.Base<ItemSlotInterface>();
    type.Field("m_SelectionGraphic", &UI_WheelSlot::m_SelectionGraphic);
    type.Field("m_SelectionGraphicColor", &UI_WheelSlot::m_SelectionGraphicColor);
    type.Field("m_SelectionGraphicHighlightedColor", &UI_WheelSlot::m_SelectionGraphicHighlightedColor);
}

void UI_WheelSlot::SetSlotHighlights(SelectionGraphicState state) const {
    const bool isHighlighted = state == SelectionGraphicState::Highlighted;
    // Reads the selection at this moment, so callers change that first and the highlight after.
    m_SelectionGraphic->SetEnabled(isHighlighted || IsSelected());
    m_SelectionGraphic->SetColor(isHighlighted ? m_SelectionGraphicHighlightedColor : m_SelectionGraphicColor);
}

void UI_WheelSlot::OnCreate() {
    ItemSlotInterface::OnCreate();
    m_SelectionGraphic->SetEnabled(false);
}

}  // namespace hg
