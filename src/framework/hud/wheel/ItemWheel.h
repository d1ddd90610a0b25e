#pragma once

#include "framework/hud/wheel/UI_WheelSlot.h"

#include <map>
#include <vector>

namespace hg {

class ItemContainer;
class Panel;

/// A ring of the holster's slots. The mouse's direction highlights one, and closing the wheel equips its item.
/// It also equips whatever arrives in the holster, open or not.
class ItemWheel final : public UserInterfaceBehaviour {
public:
    enum class ItemWheelState { SelectItems, InsertItems };

    static void Describe(Type<ItemWheel>& type);

    /// The wheel needs at least as many slots as the container has.
    void OnAttachment() override;

    /// `InsertItems` clears the selection, and the mouse then highlights nothing.
    void SetItemWheelState(ItemWheelState state);

    /// Spreads the slots round the centre, counter-clockwise, with their icons upright.
    void PositionSlots() const;

private:
    static constexpr int NoSlot = -1;

    void OnCreate() override;
    void OnFrame() override;
    void OnContainerChanged(const Ref<ItemSlot>& slot);

    bool TryOpen();
    bool TryClose();
    bool TryToggle(bool open);
    void ReviewSelection();
    int GetHighlightedSlot();
    void HandleSlotHighlighting(int index);
    void HandleSlotSelection(int index);
    void ForgetSelection();
    void ShowSlotInfo(int index) const;
    std::shared_ptr<SaveableItem> MappedItem(int index) const;
    UI_WheelSlot& SlotAt(int index) const { return *m_WheelSlots.at(static_cast<std::size_t>(index)); }

    Ref<Panel> m_Panel;
    Ref<Element> m_WheelArrow;
    float m_WheelToggleCooldown = 0.25f;  ///< Seconds.
    std::string m_ContainerName;
    float m_Sensitivity = 3.0f;  ///< Shares of the way to the mouse's direction per second.
    float m_Range = 3.0f;
    Ref<Label> m_DescriptionText;
    Ref<Label> m_ItemNameText;
    float m_RadialSpacing = 45.0f;  ///< Degrees.
    float m_RadialDistance = 255.0f;
    float m_RadialOffset = 90.0f;  ///< Degrees from the right to the first slot.

    std::map<int, Ref<ItemSlot>> m_SlotDictionary;  ///< From a wheel slot's index to the container's slot it shows.
    std::vector<Ref<UI_WheelSlot>> m_WheelSlots;    ///< Each is linked to the container's slot of the same index.
    Ref<ItemContainer> m_HolsterContainer;
    int m_LastHighlightedSlot = NoSlot;
    int m_LastSelectedSlot = NoSlot;
    Vector2 m_CursorPos{0.0f};
    Vector2 m_DirectionOfSelection{0.0f};
    float m_NextTimeCanToggleWheel = 0.0f;
    bool m_IsVisible = false;  ///< In the last frame.
    ItemWheelState m_ItemWheelState = ItemWheelState::SelectItems;
};

}  // namespace hg
