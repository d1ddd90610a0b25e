#pragma once

#include "engine/time/Task.h"
#include "shell/ads/AdsScheme.h"

namespace hg {

/// Serves requests from one unit of a network, one at a time, and answers each exactly once.
class AdUnitBase : public Tracked {
public:
    explicit AdUnitBase(std::string codeName) : CodeName(std::move(codeName)) {}

    /// A request that is still unanswered gets false, and this one takes over its advert.
    /// While an advert is on the screen, this one gets false at once instead.
    void ShowAd(AdsCallback callback);

    const std::string CodeName;

protected:
    virtual void Show() = 0;

    /// Connects the network's events to the four calls below.
    virtual void Init() = 0;
    virtual void ReloadAd() = 0;
    virtual bool IsReady() const = 0;

    void OnLoaded() { retryAttempt = 0; }
    void OnLoadFailed() { TryLaterByFail(); }
    void OnDisplayed() { m_isOnScreen = true; }
    void OnHidden();

    /// For the constructor of the final class.
    void InitAndLoad();

private:
    void HandleResult(bool result);

    /// Without a connection it answers the request with false.
    bool CheckConnection();

    /// Answers the request that the failure has let down, after a wait that doubles with each failure in a row.
    Task<> TryLaterByFail();

    int retryAttempt = 0;
    AdsCallback currentCallback;
    int m_requestNumber = 0;
    bool m_isOnScreen = false;
};

/// A unit whose network knows it by an id of the type `T`.
template <class T>
class AdUnit : public AdUnitBase {
public:
    AdUnit(T id, std::string codeName) : AdUnitBase(std::move(codeName)), ID(std::move(id)) {}

    const T ID;
};

}  // namespace hg
