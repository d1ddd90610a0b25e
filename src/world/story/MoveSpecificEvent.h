#pragma once

#include "world/story/SpecificEvent.h"

namespace hg {

class LevelsPartManager;

/// Remarks on where the player has arrived.
class MoveSpecificEvent final : public SpecificEvent {
public:
    static constexpr int IslandPart = 1;

    static void Describe(Type<MoveSpecificEvent>& type);

private:
    void SetupListeners() override;
    void OnFrame() override;

    Ref<LevelsPartManager> levelCore;
    EventDescription onIslandEnter;  ///< Unless it is once-only, it repeats for as long as the player stays.
};

}  // namespace hg
