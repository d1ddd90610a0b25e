/*
 * Counts down and then reveals the close button, freeing the cursor again in each late frame. What
 * it had to change about the cursor is remembered, so that OnDestroy can put it back.
 */
#include "engine/adverts/Placard.h"

#include "engine/host/Cursor.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Time.h"

namespace hg {

void Placard::Describe(Type<Placard>& type) {
    type.Priority(EnginePriority);
    type.Field("Seconds", &Placard::m_seconds);
    type.Field("Ring", &Placard::m_ring);
    type.Field("Countdown", &Placard::m_countdown);
    type.Field("CloseButton", &Placard::m_closeButton);
    type.Operation("Close", &Placard::Close);
}

void Placard::OnLateFrame() {
    FreeCursor();
    m_elapsed += Time::UnscaledDelta();
    // With 3 seconds in all and 1.2 elapsed, 1.8 are left: the ring is filled to 0.6 and the label
    // reads 2.
    const float left = m_seconds - m_elapsed;
    m_ring->SetFillAmount(left / m_seconds);
    m_countdown->SetText(left > 0.0f ? std::to_string(CeilToInt(left)) : "");
    m_closeButton->SetActive(left <= 0.0f);
}

void Placard::OnDestroy() {
    if (m_hasUnlockedCursor)
        Cursor::SetLocked(true);
    if (m_hasShownCursor)
        Cursor::SetVisible(false);
}

void Placard::FreeCursor() {
    // These flags only ever gather, because from the second frame on the cursor is usually free
    // already.
    m_hasUnlockedCursor |= Cursor::IsLocked();
    m_hasShownCursor |= !Cursor::IsVisible();
    Cursor::SetLocked(false);
    Cursor::SetVisible(true);
}

void RegisterAdvertComponents() {
    ComponentTypes::Register<Placard>();
}

}  // namespace hg
