/*
 * Runs the sequence from death to revival. The player's Death event pauses the game and any
 * speech, takes the cursor and starts the slowdown, which ends by showing the screen. A click on
 * the advert option asks for a rewarded advert, and a watched one leads to Raise, which undoes
 * what OnDead did.
 */
#include "shell/screens/DeathScreen.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "framework/core/entity/Player.h"
#include "shell/ads/Monetization.h"
#include "shell/game/GameCoreController.h"
#include "shell/game/ShellLinks.h"
#include "shell/ui/GameUIManager.h"

namespace hg {
namespace {

constexpr int StepMilliseconds = 100;

}  // namespace

void DeathScreen::Describe(Type<DeathScreen>& type) {
    type.Base<UIGroup>();
    type.Field("reborn", &DeathScreen::reborn);
    type.Field("_showDelay", &DeathScreen::_showDelay);
    type.Operation("Raise", &DeathScreen::Raise);
}

void DeathScreen::OnDead() {
    GameCoreController::SetPause(true);
    m_cursor.Take();
    PauseDialogue(true);
    // The task is not awaited, so the handler returns while the slowdown is still running.
    Falldown(_showDelay);
}

Task<> DeathScreen::Falldown(float delay) {
    // In whole milliseconds: taking 0.1 from a float again and again would leave a remainder, and one step more.
    const int whole = RoundToInt(delay * 1000.0f);
    // A delay of 2 seconds gives 2000 and so 20 steps, with the scale at 0.95 after the first and
    // 0 after the last. A delay of 0.25 takes three steps and ends at -50, which the clamp turns
    // into 0. A delay of zero skips the loop and shows the screen at once.
    for (int remaining = whole; remaining > 0;) {
        co_await Wait::UnscaledMilliseconds(StepMilliseconds);
        remaining -= StepMilliseconds;
        Time::SetScale(Clamp01(static_cast<float>(remaining) / static_cast<float>(whole)));
    }
    SetIsVisibled(true);
}

void DeathScreen::Raise() {
    SetIsVisibled(false);
    GameCoreController::SetPause(false);
    GameCoreController::SetWasRaised(true);
    PauseDialogue(false);
    m_cursor.Release();
    DesktopCursor::SetEnabled(false);
}

void DeathScreen::PauseDialogue(bool isPaused) const {
    // Having no speech in the scene is normal, and then there is nothing to pause.
    if (const Ref<IStorySpeech> speech = Find::First<IStorySpeech>())
        speech->SetPaused(isPaused);
}

void DeathScreen::OnStart() {
    _player = Find::First<Player>();
    _player->Death.AddListener({this, &DeathScreen::OnDead});
    GameCoreController::SetWasRaised(false);
    reborn.SetupCallback({this, &DeathScreen::OnOptionChosen});
}

void DeathScreen::OnOptionChosen(const StoreGroup::StoreItem&, const StoreGroup::ItemPurchaseDetails& details) {
    if (details.Type == ItemSourceType::Ads)
        Monetization::Instance()->ShowRewarded(Placements::Reborn, {this, &DeathScreen::OnAdvertAnswered});
}

void DeathScreen::OnAdvertAnswered(bool wasWatched) {
    if (wasWatched)
        Raise();
    else
        GameUIManager::Instance()->ShowPopop(GameUIManager::NoConnectionTag);
}

}  // namespace hg
