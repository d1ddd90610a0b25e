#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace hg {

class GameCoreController;
class MonsterSoundsController;

/// Holds a monster's sounds while the game is paused.
class AIGameUtils final : public Component {
public:
    void OnPausedSet(bool paused) const;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<MonsterSoundsController> sounds;
    Ref<GameCoreController> gameCore;
};

}  // namespace hg
