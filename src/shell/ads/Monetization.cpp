/*
 * Passes advert requests to the one scheme that was started. The public calls pack their arguments
 * into a request, differing only in the rewarded flag, and the private `Show` refuses it or hands
 * it on. `OnStart` picks the mediator unless `Desktop` is set.
 */
#include "shell/ads/Monetization.h"

#include "engine/adverts/Adverts.h"
#include "engine/base/Log.h"
#include "engine/data/Type.h"

namespace hg {

void Monetization::Describe(Type<Monetization>& type) {
    type.Field("Desktop", &Monetization::Desktop);
    type.Field("Sunvane", &Monetization::m_sunvane);
    type.Field("Quillad", &Monetization::m_quillad);
    type.State("IsShowing", [](const Monetization&) { return Adverts::IsShowing(); });
}

void Monetization::ShowRewarded(std::string code, AdsCallback callback) const {
    Show({.CodeName = std::move(code), .Result = std::move(callback), .ShowRewardedIfNotExists = true});
}

void Monetization::ShowInterstitional(std::string code, AdsCallback callback) const {
    Show({.CodeName = std::move(code), .Result = std::move(callback), .ShowRewardedIfNotExists = false});
}

void Monetization::CreateInstance(bool useMediation) {
    // A scheme starts its network in its constructor, so replacing it would start a second one.
    if (CurrentScheme)
        return;
    if (useMediation)
        CurrentScheme = std::make_unique<SunvaneScheme>(m_sunvane);
    else
        CurrentScheme = std::make_unique<QuilladScheme>(m_quillad);
    Log::Info("Inited: {}", useMediation ? TypeName<SunvaneScheme>() : TypeName<QuilladScheme>());
}

void Monetization::OnStart() {
    // The copy in a later scene stops here and creates no scheme.
    if (Instance().Get() != this)
        return;
    if (!Desktop)
        CreateInstance(true);
    Object().SurviveSceneLoads();
}

void Monetization::Show(const AdsRequest& request) const {
    // This also answers requests that come before a scheme exists, so the caller hears false
    // instead of waiting.
    if (Desktop || !CurrentScheme)
        request.Refuse();
    else
        CurrentScheme->Show(request);
}

void MontizationUtils::Describe(Type<MontizationUtils>& type) {
    type.Operation("ShowRewarded", &MontizationUtils::ShowRewarded);
    type.Operation("ShowInterstitional", &MontizationUtils::ShowInterstitional);
}

}  // namespace hg
