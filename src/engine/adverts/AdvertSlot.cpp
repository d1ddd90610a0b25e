/*
 * Takes a slot from empty through loading to ready or back to empty. A new slot adds itself to the
 * list in Adverts, whose Update then calls AdvanceLoad.
 */
#include "engine/adverts/AdvertSlot.h"

#include "engine/adverts/Adverts.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"

namespace hg {

AdvertSlot::AdvertSlot(int id) : m_id(id) {
    Adverts::Instance().m_slots.emplace_back(this);
}

void AdvertSlot::Load() {
    if (m_stage != Stage::Empty)
        return;
    m_stage = Stage::Loading;
    m_dueTime = Time::PreciseUnscaledNow() + Adverts::Conditions().LoadSeconds;
}

void AdvertSlot::AdvanceLoad() {
    if (m_stage != Stage::Loading || Time::PreciseUnscaledNow() < m_dueTime)
        return;
    if (Adverts::Conditions().FailsLoads || !Application::IsNetworkReachable()) {
        m_stage = Stage::Empty;
        // A failed load also drops a waiting Show, so the next load does not appear unasked.
        m_isWanted = false;
        LoadFailed.RaiseGuarded();
        return;
    }
    m_stage = Stage::Ready;
    Loaded.RaiseGuarded();
}

}  // namespace hg
