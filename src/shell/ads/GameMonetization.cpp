/*
 * Asks for an interstitial when the level switches parts, unless the last request is too recent.
 * `OnStart` connects the switcher's event to `OnLevelChange`, and `SetupComplication` takes the
 * interval from the row of the given difficulty.
 */
#include "shell/ads/GameMonetization.h"

#include "engine/data/Type.h"
#include "engine/time/Time.h"
#include "shell/ads/Monetization.h"
#include "shell/game/ShellLinks.h"
#include "shell/ui/DesktopCursor.h"

namespace hg {

void GameMonetization::Describe(Type<GameMonetization>& type) {
    type.Field("RateBetweenLoadingInter", &GameMonetization::RateBetweenLoadingInter);
    type.State("currentRate", &GameMonetization::currentRate);
    type.State("LastLoadingInter", &GameMonetization::LastLoadingInter);
    type.Operation("ResetTime", &GameMonetization::ResetTime);
    type.Operation("OnLevelChange", &GameMonetization::OnLevelChange);
}

void GameMonetization::SetupComplication(ComplicationType diffusity) {
    currentRate = RateBetweenLoadingInter.GetByDiffusity(diffusity);
}

void GameMonetization::ResetTime() {
    LastLoadingInter = Time::Now();
}

void GameMonetization::OnLevelChange(int /*sceneID*/) {
    // Zero means that no interval has begun, so the first switch asks at once. With a rate of 60
    // and a request at 100, a switch at 160 is held back and one at 161 goes through.
    if (LastLoadingInter != 0.0f && Time::Now() - LastLoadingInter <= currentRate)
        return;
    // Comes before the request, because the callback that turns the cursor off may run before the
    // request returns.
    DesktopCursor::SetEnabled(true);
    const auto hideCursor = [](bool /*wasShown*/) { DesktopCursor::SetEnabled(false); };
    Monetization::Instance()->ShowInterstitional(Placements::Inter, {this, hideCursor});
    // Runs whatever the answer, so a refused request starts the interval again too.
    ResetTime();
}

void GameMonetization::OnStart() {
    if (const Ref<ILevelSwitcher> level = Find::First<ILevelSwitcher>(Inactive::Include))
        level->SwitchBegan().AddListener({this, &GameMonetization::OnLevelChange});
}

}  // namespace hg
