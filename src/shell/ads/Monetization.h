#pragma once

#include "framework/core/game/Singleton.h"
#include "shell/ads/Placements.h"
#include "shell/ads/QuilladScheme.h"
#include "shell/ads/SunvaneScheme.h"

namespace hg {

/// Where everybody asks for adverts. The first one to start lasts for the whole run, so it belongs on a topmost
/// object of its own; those of later scenes stay passive.
class Monetization final : public Singleton<Monetization> {
public:
    static void Describe(Type<Monetization>& type);

    /// `callback` is called exactly once, and may be called before these return.
    void ShowRewarded(std::string code, AdsCallback callback = {}) const;
    void ShowInterstitional(std::string code, AdsCallback callback = {}) const;

    /// Starts the mediator, or with false the second network, unless there is a scheme already.
    void CreateInstance(bool useMediation);

    /// No network is started, and every request fails at once.
    bool Desktop = false;

private:
    void OnStart() override;
    void Show(const AdsRequest& request) const;

    SunvaneAccount m_sunvane;
    std::vector<QuilladPlacement> m_quillad;
    std::unique_ptr<AdsScheme> CurrentScheme;
};

/// The plain advert actions, for buttons.
class MontizationUtils final : public Component {
public:
    static void Describe(Type<MontizationUtils>& type);

    void ShowRewarded() const { monetization->ShowRewarded(Placements::Reward); }
    void ShowInterstitional() const { monetization->ShowInterstitional(Placements::Inter); }

private:
    void OnStart() override { monetization = Monetization::Instance(); }

    Ref<Monetization> monetization;
};

}  // namespace hg
