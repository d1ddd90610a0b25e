#pragma once

#include "engine/scene/Transform.h"
#include "shell/saves/SaveSlot.h"

#include <cstdint>
#include <vector>

namespace hg {

class AI;

/// Saves the monsters that were placed in the level by hand: which of them died, and how the others stand.
class PreparedMonsters final : public Component, public ISavable {
public:
    struct MonsterData {
        std::int64_t monsterID = 0;
        float health = 0.0f;
        Pose transform;  ///< A copy, since the monster may be gone before a save that spans frames gets to it.
    };

    static void Describe(Type<PreparedMonsters>& type);

    /// Begins to record deaths. It does nothing a second time, or while saving is off.
    void Prepare();
    bool IsPrepared() const { return m_isPrepared; }

    std::vector<MonsterData> BuildLiveData() const;
    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;

    std::vector<Ref<AI>> AllList;
    std::vector<std::int64_t> Deaded;

private:
    void OnCreate() override { Prepare(); }
    void RecordDeath(const Ref<AI>& monster);
    Ref<AI> FindMonster(std::int64_t id) const;
    void Restore(int index, const SaveSlot::Path& file) const;

    bool m_isPrepared = false;
};

}  // namespace hg
