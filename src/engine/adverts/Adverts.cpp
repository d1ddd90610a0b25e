/*
 * Drives the registered slots and shows one placard at a time. A slot that is ready and wanted
 * gives up its advert to Present; once the placard object is gone, the next Update raises Hidden
 * on that slot.
 */
#include "engine/adverts/Adverts.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Templates.h"

namespace hg {

void Adverts::Update() {
    if (m_isShowing && !m_placard)
        FinishShowing();

    // Listeners may make and destroy slots.
    std::erase(m_slots, nullptr);
    for (std::size_t index = 0; index < m_slots.size(); ++index) {  // NOLINT(modernize-loop-convert): it may grow.
        // A copy of the Ref, because a listener that makes a slot can move the list's storage.
        const Ref<AdvertSlot> slot = m_slots[index];
        if (slot)
            slot->AdvanceLoad();
        if (slot && slot->IsReady() && slot->m_isWanted && !m_isShowing)
            Present(*slot);
    }
}

void Adverts::Present(AdvertSlot& slot) {
    // Emptied before the events go out, so that a listener can call Load at once.
    slot.m_stage = AdvertSlot::Stage::Empty;
    slot.m_isWanted = false;
    Guarded(slot, [this] {
        m_placard = Objects::Copy(Templates::Load("templates/ui/placard.json"));
        m_placard->SetName("Placard");
        m_placard->SurviveSceneLoads();
    });
    if (!m_placard) {
        slot.LoadFailed.RaiseGuarded();
        return;
    }
    m_isShowing = true;
    m_showingSlot = slot;
    slot.Displayed.RaiseGuarded();
}

void Adverts::FinishShowing() {
    m_isShowing = false;
    if (m_showingSlot)
        m_showingSlot->Hidden.RaiseGuarded();
}

}  // namespace hg
