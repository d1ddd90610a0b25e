#pragma once

#include "engine/base/Event.h"

namespace hg {

/// A place for one full-screen advert at a time: load it, show it, and load again for the next showing.
/// Its events come at the start of a later frame, never from inside a call, and do not mind a pause.
class AdvertSlot final : public Tracked {
public:
    /// `id` is the slot's number with the network. The local supply serves every id alike.
    explicit AdvertSlot(int id = 0);
    AdvertSlot(const AdvertSlot&) = delete;
    AdvertSlot& operator=(const AdvertSlot&) = delete;

    int Id() const { return m_id; }

    /// Does nothing while an advert is ready or on its way.
    void Load();
    bool IsReady() const { return m_stage == Stage::Ready; }

    /// Shows the advert as soon as it has loaded and the screen is free. Without a load it does nothing.
    void Show() { m_isWanted = m_stage != Stage::Empty; }

    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<> Hidden;

private:
    friend class Adverts;

    enum class Stage { Empty, Loading, Ready };

    void AdvanceLoad();

    int m_id;
    Stage m_stage = Stage::Empty;
    double m_dueTime = 0.0;
    bool m_isWanted = false;
};

}  // namespace hg
