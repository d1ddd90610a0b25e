#pragma once

#include "engine/adverts/AdvertSlot.h"
#include "engine/data/Context.h"
#include "shell/ads/AdUnit.h"

#include <map>

namespace hg {

/// The second network presents every advert in one way: full screen, from a numbered slot.
using SimpleIntersitionalQuillad = AdvertSlot;

struct QuilladPlacement {
    static void Describe(Type<QuilladPlacement>& type);

    std::string CodeName;
    int SlotId = 0;
};

class QuilladAdUnit final : public AdUnit<int> {
public:
    QuilladAdUnit(int id, std::string codeName);

private:
    void Show() override { m_presenter.Show(); }
    void Init() override;
    void ReloadAd() override { m_presenter.Load(); }
    bool IsReady() const override { return m_presenter.IsReady(); }

    SimpleIntersitionalQuillad m_presenter;
};

/// Adverts from the second network: an interstitial for each placement, rewarded or not.
class QuilladScheme final : public AdsScheme {
public:
    /// Throws when a placement is listed twice.
    explicit QuilladScheme(std::vector<QuilladPlacement> placements);

    void InitService() override;

    /// A placement without a unit is served by that of "Inter".
    void Show(const AdsRequest& request) override;

private:
    std::vector<QuilladPlacement> m_placements;
    std::map<std::string, QuilladAdUnit> m_units;
};

}  // namespace hg
