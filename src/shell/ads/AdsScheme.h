#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace hg {

/// Hears true when the advert was shown and then closed, watched to the end or not, and false otherwise.
using AdsCallback = Callback<void(bool)>;

struct AdsRequest {
    /// Tells the caller, if there is one, that no advert will be shown.
    void Refuse() const {
        if (Result)
            Result(false);
    }

    std::string CodeName;  ///< The placement.
    AdsCallback Result;
    bool ShowRewardedIfNotExists = false;  ///< Rewarded rather than interstitial.
};

/// One advert network. A scheme calls `InitService` from its constructor.
class AdsScheme : public Tracked {
public:
    virtual void InitService() = 0;

    /// Answers the request exactly once.
    virtual void Show(const AdsRequest& request) = 0;
};

}  // namespace hg
