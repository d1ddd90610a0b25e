/*
 * Polls the current level part in each frame; without a parts manager nothing is remarked, and a
 * refused remark is tried again next frame.
 */
#include "world/story/MoveSpecificEvent.h"

#include "world/levels/LevelsPartManager.h"

namespace hg {

void MoveSpecificEvent::Describe(Type<MoveSpecificEvent>& type) {
    type.Base<SpecificEvent>();
    type.Field("onIslandEnter", &MoveSpecificEvent::onIslandEnter);
}

void MoveSpecificEvent::SetupListeners() {
    levelCore = LevelsPartManager::Instance();
}

void MoveSpecificEvent::OnFrame() {
    if (levelCore && levelCore->CurrentScene == IslandPart)
        RunScenario(onIslandEnter);
}

}  // namespace hg
