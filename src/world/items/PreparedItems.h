#pragma once

#include "engine/scene/Component.h"
#include "shell/saves/SaveSlot.h"

#include <cstdint>
#include <vector>

namespace hg {

class ItemPickup;

/// Remembers which of the items placed by hand in the level the player has taken, so that a loaded game lacks them.
class PreparedItems final : public Component, public ISavable {
public:
    static void Describe(Type<PreparedItems>& type);

    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;

    bool Autofind = true;  ///< Collects every pickup of the scene by itself, inactive ones included.
    std::vector<Ref<ItemPickup>> Items;
    std::vector<std::int64_t> Taked;  ///< Persistent ids of their objects.

private:
    void OnValidate() override;
    void OnStart() override;
    void CollectPickups();
    void RecordTaken(const Ref<ItemPickup>& pickup);
    Ref<ItemPickup> FindPickup(std::int64_t id) const;
};

}  // namespace hg
