/*
 * Waits for the end of the game, then takes the cursor, pauses and fills the labels. The numbers
 * come from the scene's statistics keeper, and OnGameEnded passes them to Show, which makes the
 * screen visible before SetData writes the texts.
 */
#include "shell/screens/WinScreen.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/ui/Label.h"
#include "framework/core/extensions/Formatting.h"
#include "shell/game/GameConroller.h"
#include "shell/game/GameCoreController.h"

namespace hg {

void WinScreen::Describe(Type<WinScreen>& type) {
    type.Base<UIGroup>();
    type.Field("diffusityText", &WinScreen::diffusityText);
    type.Field("timerText", &WinScreen::timerText);
    type.Field("deatherText", &WinScreen::deatherText);
    type.Field("monstersKilledText", &WinScreen::monstersKilledText);
    type.Field("accuracityText", &WinScreen::accuracityText);
}

void WinScreen::OnGameEnded() {
    m_cursor.Take();
    GameCoreController::SetPause(true);
    // The end of the story must not leave a paused game with no screen over it.
    const Ref<IStatsKeeper> keeper = Find::First<IStatsKeeper>();
    if (!keeper)
        Log::Warning("The game has ended without statistics to show");
    // Without a keeper, the difficulty is still the current one, and the other statistics keep the
    // defaults of PlayerStats.
    Show(keeper ? keeper->GetStats() : PlayerStats{.GameDiffusity = GameConroller::CurrentDiffusity()});
}

void WinScreen::Show(const PlayerStats& stats) {
    SetIsVisibled(true);
    SetData(stats);
}

void WinScreen::SetData(const PlayerStats& stats) const {
    diffusityText->SetText(NameOf(stats.GameDiffusity));
    timerText->SetText(TimeUtils::GetTimeString(stats.TimeInGame));
    deatherText->SetText(std::to_string(stats.Deathes));
    monstersKilledText->SetText(std::to_string(stats.MonstersKilled));
    // Hits go first and shots made second, as the part and the whole: 3 hits out of 4 shots are
    // meant as 75 %.
    accuracityText->SetText(Format("{0} %", PercentUtils::CalculatePercent(stats.ShootsHitted, stats.ShootsMaked)));
}

void WinScreen::OnStart() {
    // The controller's instance must exist by the time this screen starts.
    GameCoreController::Instance()->OnGameEnded.AddListener({this, &WinScreen::OnGameEnded});
}

}  // namespace hg
