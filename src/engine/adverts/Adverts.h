#pragma once

#include "engine/adverts/AdvertSlot.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace hg {

class SceneObject;

/// How the local supply behaves. Times are unscaled seconds.
struct AdvertConditions {
    float StartSeconds = 0.1f;
    float LoadSeconds = 0.25f;
    bool FailsLoads = false;  ///< They also fail while the host is offline.
};

/// Stands in for an advert network: it fills every `AdvertSlot` with a placard of our own.
class Adverts final : public Service<Adverts> {
public:
    static AdvertConditions& Conditions() { return Instance().m_conditions; }

    /// Whether a placard covers the screen.
    static bool IsShowing() { return Instance().m_isShowing; }

    void Update();

private:
    friend class AdvertSlot;

    void Present(AdvertSlot& slot);
    void FinishShowing();

    AdvertConditions m_conditions;
    std::vector<Ref<AdvertSlot>> m_slots;
    Ref<AdvertSlot> m_showingSlot;
    Ref<SceneObject> m_placard;
    bool m_isShowing = false;
};

}  // namespace hg
