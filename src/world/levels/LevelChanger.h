#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "world/levels/LevelsPartManager.h"

namespace hg {

class GameMonetization;
class LevelLoadUI;

/// A door into a part of the level, or back out. The first entry into a part is offered for an advert.
class LevelChanger final : public Component {
public:
    static void Describe(Type<LevelChanger>& type);

    /// A door to a part that does not exist logs an error and does nothing.
    void GoTo();

    /// The level's registered manager of parts.
    static Ref<LevelsPartManager> _partManager() { return LevelsPartManager::Instance(); }
    /// The part that the door leads into; none for a way out, or when the level has no such part.
    const LevelsPartManager::LevelPartData* targetData() const { return _partManager()->FindData(TargetScene); }

private:
    void OnStart() override;

    void OfferUnlock();
    void OnUnlockAnswered(bool isUnlocked) const;
    void BeginLoad() const;

    int TargetScene = 0;  ///< The id of a part, or -1 for a way out.
    Ref<LevelLoadUI> _loadingUI;
    Ref<GameMonetization> _gameMonet;
};

}  // namespace hg
