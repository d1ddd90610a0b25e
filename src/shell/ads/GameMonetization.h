#pragma once

#include "engine/scene/Component.h"
#include "shell/game/Difficulty.h"

namespace hg {

/// Shows an interstitial when the part of the level changes, but no more often than the difficulty allows.
class GameMonetization final : public Component, public IComplicationReciever {
public:
    static void Describe(Type<GameMonetization>& type);

    void SetupComplication(ComplicationType diffusity) override;

    /// Starts the interval again, as if an interstitial had just been asked for.
    void ResetTime();
    void OnLevelChange(int sceneID);

private:
    void OnStart() override;

    ChangableValue RateBetweenLoadingInter;  ///< The fewest seconds between two interstitials.
    float currentRate = 0.0f;
    float LastLoadingInter = 0.0f;  ///< Game time; 0 before the first.
};

}  // namespace hg
