#include "shell/ads/AdUnit.h"

#include "engine/host/Application.h"

#include <algorithm>

namespace hg {
namespace {

/// The longest wait is 2 to this power, in seconds.
constexpr int MaxBackOffExponent = 6;
constexpr int MillisecondsPerSecond = 1000;

}  // namespace

void AdUnitBase::ShowAd(AdsCallback callback) {
    // The advert on the screen is the answer to the request that it was shown for.
    if (m_isOnScreen) {
        if (callback)
            callback(false);
        return;
    }

    const AdsCallback replaced = std::exchange(currentCallback, std::move(callback));
    ++m_requestNumber;
    if (CheckConnection()) {
        if (!IsReady())
            ReloadAd();
        Show();
    }
    // Last, because it may ask again.
    if (replaced)
        replaced(false);
}

void AdUnitBase::OnHidden() {
    m_isOnScreen = false;
    HandleResult(true);
    ReloadAd();
}

void AdUnitBase::InitAndLoad() {
    Init();
    ReloadAd();
}

void AdUnitBase::HandleResult(bool result) {
    if (const AdsCallback callback = std::exchange(currentCallback, {}))
        callback(result);
}

bool AdUnitBase::CheckConnection() {
    if (Application::IsNetworkReachable())
        return true;
    HandleResult(false);
    return false;
}

Task<> AdUnitBase::TryLaterByFail() {
    const int failedRequest = m_requestNumber;
    const int seconds = 1 << std::min(MaxBackOffExponent, ++retryAttempt);

    // Unscaled: whoever waits for an advert has paused the game.
    co_await Wait::UnscaledMilliseconds(seconds * MillisecondsPerSecond);

    // A later request has a load of its own, and its advert may be on the screen by now.
    if (m_requestNumber == failedRequest)
        HandleResult(false);
}

}  // namespace hg
