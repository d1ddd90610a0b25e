#pragma once

#include "shell/saves/SaveSlot.h"
#include "world/props/BreakableComponent.h"

namespace hg {

/// Saves which props are broken, and where their parts lie.
class WorldDataWatcher final : public Component, public ISavable {
public:
    static void Describe(Type<WorldDataWatcher>& type);

    /// Lists every breakable prop of the scene, inactive ones included.
    void FindAll();

    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;

private:
    void OnValidate() override { FindAll(); }
    void OnStart() override;

    std::vector<Ref<BreakableComponent>> breakable;
    std::vector<BreakableComponent::BreakableData> breaked;
};

}  // namespace hg
