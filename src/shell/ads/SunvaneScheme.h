#pragma once

#include "engine/adverts/AdvertMediator.h"
#include "engine/data/Context.h"
#include "shell/ads/AdUnit.h"

namespace hg {

/// The publisher's account with the mediator.
struct SunvaneAccount {
    static void Describe(Type<SunvaneAccount>& type);

    std::string SdkKey;
    std::string RewardedId;
    std::string InterstitionalId;
};

/// The mediator's unit for one kind of advert.
class SunvaneAdUnit : public AdUnit<std::string> {
protected:
    SunvaneAdUnit(std::string id, AdvertKind kind);

private:
    void Show() final { AdvertMediator::Show(m_kind, ID); }
    void Init() final;
    void ReloadAd() final { AdvertMediator::Load(m_kind, ID); }
    bool IsReady() const final { return AdvertMediator::IsReady(m_kind, ID); }

    AdvertKind m_kind;
};

class RewardedAd final : public SunvaneAdUnit {
public:
    explicit RewardedAd(std::string id) : SunvaneAdUnit(std::move(id), AdvertKind::Rewarded) {}
};

class InterstitionalAd final : public SunvaneAdUnit {
public:
    explicit InterstitionalAd(std::string id) : SunvaneAdUnit(std::move(id), AdvertKind::Interstitial) {}
};

/// Adverts through the mediator. All placements of one kind share a unit.
class SunvaneScheme final : public AdsScheme {
public:
    /// Throws when the account has no key.
    explicit SunvaneScheme(SunvaneAccount account);

    void InitService() override;

    /// Refused at once without a connection, and until the mediator has started.
    void Show(const AdsRequest& request) override;

private:
    void Inited();

    SunvaneAccount m_account;
    std::optional<RewardedAd> rewarded;
    std::optional<InterstitionalAd> interstitional;
};

}  // namespace hg
