/*
 * Runs a ring of slots that mirrors a container of the player's. While the panel shows, OnFrame
 * turns mouse movement into an index and highlights that slot; TryClose then selects the
 * highlighted one, which tries to equip its item. Two indices carry the state between calls, the
 * last highlighted and the last selected slot, each NoSlot when there is none. OnCreate has to
 * collect the wheel's slots before OnAttachment links them.
 */
#include "framework/hud/wheel/ItemWheel.h"

#include "engine/data/Type.h"
#include "engine/host/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "framework/core/entity/Player.h"
#include "framework/core/game/PlayerOptions.h"
#include "framework/hud/frame/Panel.h"
#include "framework/hud/frame/UIManager.h"
#include "framework/items/Inventory.h"
#include "framework/items/SaveableItem.h"

#include <utility>

namespace hg {
namespace {

constexpr float FullTurn = 360.0f;
constexpr float QuarterTurn = 90.0f;

void MarkChosen(UI_WheelSlot& slot) {
    slot.Select();
    slot.SetSlotHighlights(UI_WheelSlot::SelectionGraphicState::Highlighted);
}

void Unmark(UI_WheelSlot& slot) {
    // Deselecting comes first, because SetSlotHighlights keeps the mark of a slot that is still
    // selected.
    slot.Deselect();
    slot.SetSlotHighlights(UI_WheelSlot::SelectionGraphicState::Normal);
}

}  // namespace

void ItemWheel::Describe(Type<ItemWheel>& type) {
    type.Field("m_Panel", &ItemWheel::m_Panel);
    type.Field("m_WheelArrow", &ItemWheel::m_WheelArrow);
    type.Field("m_WheelToggleCooldown", &ItemWheel::m_WheelToggleCooldown);
    type.Field("m_ContainerName", &ItemWheel::m_ContainerName);
    type.Field("m_Sensitivity", &ItemWheel::m_Sensitivity);
    type.Field("m_Range", &ItemWheel::m_Range);
    type.Field("m_DescriptionText", &ItemWheel::m_DescriptionText);
    type.Field("m_ItemNameText", &ItemWheel::m_ItemNameText);
    type.Field("m_RadialSpacing", &ItemWheel::m_RadialSpacing);
    type.Field("m_RadialDistance", &ItemWheel::m_RadialDistance);
    type.Field("m_RadialOffset", &ItemWheel::m_RadialOffset);
    type.State("m_LastHighlightedSlot", &ItemWheel::m_LastHighlightedSlot);
    type.State("m_LastSelectedSlot", &ItemWheel::m_LastSelectedSlot);
    type.Operation("PositionSlots", &ItemWheel::PositionSlots);
}

void ItemWheel::OnAttachment() {
    m_HolsterContainer = PlayerStorage()->GetContainerWithName(m_ContainerName);
    if (!m_HolsterContainer)
        return;
    m_SlotDictionary.clear();
    for (int index = 0; index < m_HolsterContainer->Count(); ++index) {
        m_SlotDictionary[index] = (*m_HolsterContainer)[index];
        SlotAt(index).LinkToSlot((*m_HolsterContainer)[index]);
    }

    Manager()->ItemWheel.AddStartTryer({this, &ItemWheel::TryOpen});
    Manager()->ItemWheel.AddStopTryer({this, &ItemWheel::TryClose});
    m_HolsterContainer->Changed.AddListener({this, &ItemWheel::OnContainerChanged});
}

void ItemWheel::SetItemWheelState(ItemWheelState state) {
    m_ItemWheelState = state;
    if (state != ItemWheelState::InsertItems)
        return;
    for (const Ref<UI_WheelSlot>& slot : m_WheelSlots)
        Unmark(*slot);
    // With no highlighted index, closing the wheel selects nothing. An arriving item still
    // highlights and selects its slot through OnContainerChanged.
    m_LastHighlightedSlot = NoSlot;
    m_LastSelectedSlot = NoSlot;
}

void ItemWheel::PositionSlots() const {
    for (int index = 0; index < std::ssize(m_WheelSlots); ++index) {
        // With the defaults, slot 0 stands at 90 degrees, straight up at (0, 255), and slot 2 at
        // 180, on the left at (-255, 0).
        const float degrees = m_RadialSpacing * static_cast<float>(index) + m_RadialOffset;
        const Vector2 outward(std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees)));
        Transform& slot = SlotAt(index).GetTransform();
        Element::Of(slot.Object()).SetPosition(outward * m_RadialDistance);
        slot.SetEulerAngles({0.0f, 0.0f, degrees - QuarterTurn});
        // Turning the slot carries its icon along, so the icon is set upright afterwards.
        if (const Ref<Transform> icon = slot.Find("Icon"))
            icon->SetEulerAngles({});
    }
}

void ItemWheel::OnCreate() {
    // The order found here is each slot's index, which decides both its angle and its container
    // slot.
    m_WheelSlots = Object().GetAllInChildren<UI_WheelSlot>();
}

void ItemWheel::OnFrame() {
    // Updated before any return, so the first visible frame of each opening is noticed.
    const bool wasVisible = std::exchange(m_IsVisible, m_Panel->IsVisible());
    if (!m_IsVisible)
        return;
    if (!wasVisible)
        ReviewSelection();
    if (m_ItemWheelState == ItemWheelState::InsertItems)
        return;
    if (const int pointedAt = GetHighlightedSlot(); pointedAt != m_LastHighlightedSlot)
        HandleSlotHighlighting(pointedAt);
}

void ItemWheel::OnContainerChanged(const Ref<ItemSlot>& slot) {
    // A slot that was emptied is left alone; ReviewSelection drops it at the next opening if it
    // was the selected one.
    if (!slot->HasItem())
        return;
    const int index = m_HolsterContainer->GetPositionOfItem(slot->Item());
    HandleSlotHighlighting(index);
    HandleSlotSelection(index);
}

bool ItemWheel::TryOpen() {
    const Player& player = *GetPlayer();
    // Aiming and healing bar only the opening; they don't keep an open wheel from closing.
    if (player.Aim.Active() || player.Healing.Active())
        return false;
    return TryToggle(true);
}

bool ItemWheel::TryClose() {
    // A refused close must not equip anything, so the selection waits for the toggle.
    if (!TryToggle(false))
        return false;
    if (m_LastHighlightedSlot != NoSlot)
        HandleSlotSelection(m_LastHighlightedSlot);
    return true;
}

bool ItemWheel::TryToggle(bool open) {
    // A toggle takes the cursor and the view lock, which would leave a screen that is up without them.
    const Player& player = *GetPlayer();
    const bool isScreenUp = player.Paused.Get() || player.Pause.Active() || player.LockedByGame.Get();
    // Opening and closing share the cooldown: after a toggle at 10 s with 0.25 s, another is
    // refused up to and including 10.25 s.
    if (isScreenUp || Time::Now() <= m_NextTimeCanToggleWheel)
        return false;
    m_Panel->TryShow(open);
    m_NextTimeCanToggleWheel = Time::Now() + m_WheelToggleCooldown;
    Cursor::SetLocked(true);
    Cursor::SetVisible(false);
    return true;
}

void ItemWheel::ReviewSelection() {
    if (m_LastSelectedSlot == NoSlot)
        return;
    // Comes before the selection is dropped, since that clears the index. An emptied slot blanks
    // both texts.
    ShowSlotInfo(m_LastSelectedSlot);
    if (!SlotAt(m_LastSelectedSlot).HasItem())
        ForgetSelection();
}

int ItemWheel::GetHighlightedSlot() {
    const Vector2 target = Normalized(Vector2(Input::Axis("Mouse X"), Input::Axis("Mouse Y"))) * m_Range;
    // A zero target leaves the direction as it was, so the arrow rests when the mouse does. At
    // 0.02 s a frame and a sensitivity of 3, each frame covers 6% of the way.
    if (target != Vector2(0.0f))
        m_DirectionOfSelection = Lerp(m_DirectionOfSelection, target, Time::Delta() * m_Sensitivity);

    m_CursorPos = m_DirectionOfSelection;
    const float signedAngle = SignedAngle(Vector2(0.0f, 1.0f), m_CursorPos);
    // Brings -90 to 270. An angle of 0 becomes 360, which the check for the first sector sends to
    // slot 0.
    const float counterClockwise = signedAngle > 0.0f ? signedAngle : FullTurn + signedAngle;
    m_WheelArrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, counterClockwise});

    const int count = static_cast<int>(m_WheelSlots.size());
    const float sector = FullTurn / static_cast<float>(count);
    // The first slot's sector lies on both sides of straight up. With 8 slots of 45 degrees, 350
    // belongs to slot 0, while 100 gives 2.2 and so slot 2.
    if (counterClockwise > FullTurn - sector / 2.0f)
        return 0;
    return Clamp(RoundToInt(counterClockwise / sector), 0, count - 1);
}

void ItemWheel::HandleSlotHighlighting(int index) {
    if (m_LastHighlightedSlot != NoSlot) {
        UI_WheelSlot& previous = SlotAt(m_LastHighlightedSlot);
        // The selected slot stays selected when the highlight leaves it, so its mark remains in
        // the normal colour.
        if (m_LastHighlightedSlot != m_LastSelectedSlot)
            previous.Deselect();
        previous.SetSlotHighlights(UI_WheelSlot::SelectionGraphicState::Normal);
    }
    MarkChosen(SlotAt(index));
    m_LastHighlightedSlot = index;
    ShowSlotInfo(index);
}

void ItemWheel::HandleSlotSelection(int index) {
    // Runs before the check for the same slot, so closing on the selected slot tries to equip
    // again. An empty slot passes null.
    GetPlayer()->EquipItem.Try(MappedItem(index), false);
    m_HolsterContainer->SetSelectedSlot(index);
    if (index == m_LastSelectedSlot)
        return;
    ForgetSelection();
    if (!SlotAt(index).HasItem())
        return;
    MarkChosen(SlotAt(index));
    m_LastSelectedSlot = index;
}

void ItemWheel::ForgetSelection() {
    if (m_LastSelectedSlot != NoSlot)
        Unmark(SlotAt(m_LastSelectedSlot));
    m_LastSelectedSlot = NoSlot;
}

void ItemWheel::ShowSlotInfo(int index) const {
    const std::shared_ptr<SaveableItem> item = MappedItem(index);
    if (!item) {
        m_ItemNameText->SetText("");
        m_DescriptionText->SetText("");
        return;
    }
    const PlayerOptions& options = PlayerOptions::Current();
    m_ItemNameText->SetText(options.Translate(item->Name()));
    if (const ItemDescriptionList& descriptions = item->GetData()->Descriptions(); descriptions.Count() > 0)
        m_DescriptionText->SetText(options.Translate(descriptions[0].Description));
}

std::shared_ptr<SaveableItem> ItemWheel::MappedItem(int index) const {
    const auto mapped = m_SlotDictionary.find(index);
    // An index past the container's slots has no entry and counts as empty, as does a null one.
    return mapped != m_SlotDictionary.end() && mapped->second ? mapped->second->Item() : nullptr;
}

}  // namespace hg
