#pragma once

#include "shell/ui/UIGroup.h"

namespace hg {

class Player;

/// The map. The map key toggles it; with touch controls a button does, by a hook. The game goes on behind it.
class MapUI final : public UIGroup {
public:
    static void Describe(Type<MapUI>& type);

    void SetIsVisibled(bool value) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> crosshair;  ///< Hidden while the map shows.
    Ref<Player> player;
};

}  // namespace hg
