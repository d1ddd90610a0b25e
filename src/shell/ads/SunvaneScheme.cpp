/*
 * Starts the mediator and serves requests from two units, one rewarded and one interstitial. The
 * units are built in `Inited`, once the mediator reports its start, and `Show` refuses requests
 * until then. Afterwards the rewarded flag picks the unit, and the placement code plays no part.
 */
#include "shell/ads/SunvaneScheme.h"

#include "engine/data/Type.h"
#include "engine/host/Application.h"

namespace hg {

void SunvaneAccount::Describe(Type<SunvaneAccount>& type) {
    type.Field("SdkKey", &SunvaneAccount::SdkKey);
    type.Field("RewardedId", &SunvaneAccount::RewardedId);
    type.Field("InterstitionalId", &SunvaneAccount::InterstitionalId);
}

SunvaneAdUnit::SunvaneAdUnit(std::string id, AdvertKind kind) : AdUnit(std::move(id), ""), m_kind(kind) {
    InitAndLoad();
}

void SunvaneAdUnit::Init() {
    // The events are fetched by kind and not by id, so two units of one kind would share them.
    AdvertEvents& events = AdvertMediator::EventsOf(m_kind);
    events.Loaded.AddListener({this, &SunvaneAdUnit::OnLoaded});
    events.LoadFailed.AddListener({this, &SunvaneAdUnit::OnLoadFailed});
    events.Displayed.AddListener({this, &SunvaneAdUnit::OnDisplayed});
    events.Hidden.AddListener({this, &SunvaneAdUnit::OnHidden});
}

SunvaneScheme::SunvaneScheme(SunvaneAccount account) : m_account(std::move(account)) {
    InitService();
}

void SunvaneScheme::InitService() {
    AdvertMediator::SetVerbose(false);
    // Added before `Start`, so that a start reported at once is still heard.
    AdvertMediator::Started().AddListener({this, &SunvaneScheme::Inited});
    AdvertMediator::SetKey(m_account.SdkKey);
    AdvertMediator::Start();
}

void SunvaneScheme::Show(const AdsRequest& request) {
    if (!Application::IsNetworkReachable() || !rewarded || !interstitional)
        request.Refuse();
    else if (request.ShowRewardedIfNotExists)
        rewarded->ShowAd(request.Result);
    else
        interstitional->ShowAd(request.Result);
}

void SunvaneScheme::Inited() {
    // Building a unit also begins its first load, which is why it waits for the mediator.
    rewarded.emplace(m_account.RewardedId);
    interstitional.emplace(m_account.InterstitionalId);
}

}  // namespace hg
