#pragma once

#include "engine/adverts/AdvertSlot.h"
#include "engine/base/Service.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace hg {

enum class AdvertKind { Rewarded, Interstitial };

/// What befalls the adverts of one kind. Each event carries the id of the unit.
struct AdvertEvents {
    Event<std::string> Loaded;
    Event<std::string> LoadFailed;
    Event<std::string> Displayed;
    Event<std::string> Hidden;
};

/// Adverts by kind and unit id, for a publisher with a key. Each unit behaves as an `AdvertSlot`.
class AdvertMediator final : public Service<AdvertMediator> {
public:
    /// Whether every event is written to the log.
    static void SetVerbose(bool verbose) { Instance().m_isVerbose = verbose; }

    static void SetKey(std::string key) { Instance().m_key = std::move(key); }

    /// `Started` follows in a later frame. Without a key this throws.
    static void Start();
    static Event<>& Started() { return Instance().m_started; }

    static AdvertEvents& EventsOf(AdvertKind kind) { return Instance().m_events.at(static_cast<std::size_t>(kind)); }

    // These throw before `Started`.
    static void Load(AdvertKind kind, const std::string& unit) { Instance().SlotOf(kind, unit).Load(); }
    static bool IsReady(AdvertKind kind, const std::string& unit) { return Instance().SlotOf(kind, unit).IsReady(); }
    static void Show(AdvertKind kind, const std::string& unit) { Instance().SlotOf(kind, unit).Show(); }

    void Update();

private:
    AdvertSlot& SlotOf(AdvertKind kind, const std::string& unit);

    std::string m_key;
    bool m_isVerbose = false;
    bool m_hasStarted = false;
    std::optional<double> m_startTime;
    Event<> m_started;
    std::array<AdvertEvents, 2> m_events;
    std::map<std::pair<AdvertKind, std::string>, AdvertSlot> m_slots;
};

}  // namespace hg
