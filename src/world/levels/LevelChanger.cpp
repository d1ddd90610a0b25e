#include "world/levels/LevelChanger.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "shell/ads/GameMonetization.h"
#include "shell/game/GameCoreController.h"
#include "shell/screens/LevelLoadUI.h"
#include "shell/ui/DesktopCursor.h"
#include "shell/ui/GameUIManager.h"
#include "world/levels/LevelsPartManager.h"

namespace hg {

void LevelChanger::Describe(Type<LevelChanger>& type) {
    type.Field("TargetScene", &LevelChanger::TargetScene);
    type.Operation("GoTo", &LevelChanger::GoTo);
}

void LevelChanger::GoTo() {
    const LevelsPartManager& parts = *_partManager();
    if (parts.IsSwitching())
        return;

    const bool leadsOut = TargetScene < 0;
    // A way out used outdoors has nowhere to lead, which is no fault of the level.
    if (leadsOut && parts.CurrentScene == LevelsPartManager::Outside)
        return;
    const int partId = leadsOut ? parts.CurrentScene : TargetScene;
    const LevelsPartManager::LevelPartData* part = leadsOut ? parts.FindData(partId) : targetData();
    if (!part)
        Log::Error("{}: the level has no part {}", Location(), partId);
    else if (leadsOut || part->WasLoaded())
        BeginLoad();
    else
        OfferUnlock();
}

void LevelChanger::OnStart() {
    _loadingUI = Find::First<LevelLoadUI>(Inactive::Include);
    _gameMonet = Find::First<GameMonetization>(Inactive::Include);
}

void LevelChanger::OfferUnlock() {
    // So that no interstitial follows on the heels of the rewarded advert.
    _gameMonet->ResetTime();
    GameCoreController::SetPause(true);
    _loadingUI->Set(TargetScene, {this, &LevelChanger::OnUnlockAnswered});
}

void LevelChanger::OnUnlockAnswered(bool isUnlocked) const {
    if (!isUnlocked) {
        GameUIManager::Instance()->ShowPopop(GameUIManager::NoConnectionTag);
        return;
    }
    BeginLoad();
    _loadingUI->SetIsVisibled(false);
}

void LevelChanger::BeginLoad() const {
    // The loading screen hides the cursor again as it ends.
    DesktopCursor::SetEnabled(true);
    LevelsPartManager& parts = *_partManager();
    if (TargetScene < 0)
        parts.UnloadScene(parts.CurrentScene);
    else
        parts.LoadScene(TargetScene);
}

}  // namespace hg
