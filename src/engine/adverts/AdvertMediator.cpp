/*
 * Keeps one AdvertSlot for each pair of kind and unit id, and passes its events on to the shared
 * events of that kind with the unit id attached. Start only sets a due time; Update raises the
 * started event once that time has come, and from then on slots can be reached.
 */
#include "engine/adverts/AdvertMediator.h"

#include "engine/adverts/Adverts.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace hg {

void AdvertMediator::Start() {
    if (Instance().m_key.empty())
        throw std::logic_error("the advert mediator needs a key before it starts");
    Instance().m_startTime = Time::PreciseUnscaledNow() + Adverts::Conditions().StartSeconds;
}

void AdvertMediator::Update() {
    if (!m_startTime || Time::PreciseUnscaledNow() < *m_startTime)
        return;
    m_startTime.reset();
    m_hasStarted = true;
    m_started.RaiseGuarded();
}

AdvertSlot& AdvertMediator::SlotOf(AdvertKind kind, const std::string& unit) {
    if (!m_hasStarted)
        throw std::logic_error("the advert mediator has not started");
    const auto [entry, isNew] = m_slots.try_emplace({kind, unit});
    AdvertSlot& slot = entry->second;
    if (!isNew)
        return slot;

    // Only a new slot gets these listeners, or each event would be repeated. The unit id is copied
    // into them, as the caller's string may be gone by then.
    const auto forward = [&](Event<>& from, const Event<std::string>& to, std::string_view what) {
        from.AddListener([this, &to, unit, what] {
            if (m_isVerbose)
                Log::Info("Advert {}: {}", unit, what);
            to.RaiseGuarded(unit);
        });
    };
    const AdvertEvents& events = EventsOf(kind);
    forward(slot.Loaded, events.Loaded, "loaded");
    forward(slot.LoadFailed, events.LoadFailed, "failed to load");
    forward(slot.Displayed, events.Displayed, "displayed");
    forward(slot.Hidden, events.Hidden, "hidden");
    return slot;
}

}  // namespace hg
