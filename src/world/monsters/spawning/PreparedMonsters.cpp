/*
 * Keeps two records of the hand-placed monsters: AllList for those still standing and Deaded for
 * the persistent ids of those that died. Prepare hooks each monster's death, and RecordDeath moves
 * it from one record to the other. Save writes the dead ids and a snapshot of the living under
 * indexed keys; Load destroys the dead ones and then puts the others back one by one. Monsters are
 * matched by persistent id, so a saved index says nothing about a place in AllList.
 */
#include "world/monsters/spawning/PreparedMonsters.h"

#include "engine/data/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/storage/SaveStore.h"
#include "framework/core/extensions/Extensions.h"
#include "shell/saves/DataHandler.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/body/HealthController.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

constexpr std::string_view DeadKey = "PreparedMonsters_Dead";
constexpr std::string_view LiveCountKey = "PreparedMonsters_Life";

std::string KeyOf(int index, std::string_view part) {
    return fmt::format("PreparedMonsters__Live_{}_{}", index, part);
}

std::int64_t IdOf(const AI& monster) {
    return SceneObjectExtension::GetPersistentID(monster.Object());
}

}  // namespace

void PreparedMonsters::Describe(Type<PreparedMonsters>& type) {
    type.State("IsPrepared", &PreparedMonsters::IsPrepared);
    type.Field("AllList", &PreparedMonsters::AllList);
    type.State("Deaded", &PreparedMonsters::Deaded);
}

void PreparedMonsters::Prepare() {
    // The flag keeps a second call from adding a second listener, which would record one death
    // twice. It stays unset while saving is off, so a later call can still do the work.
    if (m_isPrepared || !DataHandler::EnabledSaving)
        return;
    // The lambda holds its own copy of the reference, so it stays valid when RecordDeath erases
    // the entry from AllList.
    for (const Ref<AI>& monster : AllList)
        monster->health->OnDead.AddListener({this, [this, monster] { RecordDeath(monster); }});
    m_isPrepared = true;
}

void PreparedMonsters::RecordDeath(const Ref<AI>& monster) {
    Deaded.push_back(IdOf(*monster));
    std::erase(AllList, monster);
}

std::vector<PreparedMonsters::MonsterData> PreparedMonsters::BuildLiveData() const {
    std::vector<MonsterData> records;
    for (const Ref<AI>& monster : AllList) {
        if (monster)
            records.emplace_back(IdOf(*monster), monster->health->Health, monster->GetTransform().WorldPose());
    }
    return records;
}

Task<> PreparedMonsters::Save(SaveSlot slot) {
    const SaveSlot::Path file = slot.MonstersFilePath();
    // The dead ids, the snapshot and its count are all taken before the first wait, so they
    // describe the same moment even if a monster dies during the frames that follow.
    SaveStore::Save(DeadKey, Deaded, file);
    const std::vector<MonsterData> records = BuildLiveData();
    SaveStore::Save(LiveCountKey, static_cast<int>(records.size()), file);

    for (int index = 0; const MonsterData& record : records) {
        // This also holds for index 0, so the first record is written a frame after the count.
        if (index % DataHandler::CYCLES_STEPS_DELAY == 0)
            co_await Wait::NextFrame();
        SaveStore::Save(KeyOf(index, "ID"), record.monsterID, file);
        SaveStore::Save(KeyOf(index, "Position"), record.transform.Position, file);
        SaveStore::Save(KeyOf(index, "Rotation"), record.transform.Rotation, file);
        SaveStore::Save(KeyOf(index, "Health"), record.health, file);
        ++index;
    }
}

Task<> PreparedMonsters::Load(SaveSlot slot) {
    const SaveSlot::Path file = slot.MonstersFilePath();
    Deaded = SaveStore::Load<std::vector<std::int64_t>>(DeadKey, file);
    for (const std::int64_t id : Deaded) {
        if (const Ref<AI> monster = FindMonster(id))
            monster->Object().Destroy();
    }

    const int count = SaveStore::Load<int>(LiveCountKey, file);
    for (int index = 0; index < count; ++index) {
        if (index % DataHandler::CYCLES_STEPS_DELAY == 0)
            co_await Wait::NextFrame();
        Restore(index, file);
    }
}

Ref<AI> PreparedMonsters::FindMonster(std::int64_t id) const {
    // Entries whose monster is gone are passed over before their id is asked for.
    const auto found = std::ranges::find_if(AllList, [id](const Ref<AI>& each) { return each && IdOf(*each) == id; });
    return found == AllList.end() ? nullptr : *found;
}

void PreparedMonsters::Restore(int index, const SaveSlot::Path& file) const {
    const auto id = SaveStore::Load<std::int64_t>(KeyOf(index, "ID"), file);
    const auto position = SaveStore::Load<Vector3>(KeyOf(index, "Position"), file);
    const auto rotation = SaveStore::Load<Quaternion>(KeyOf(index, "Rotation"), file);
    const auto health = SaveStore::Load<float>(KeyOf(index, "Health"), file);
    const Ref<AI> monster = FindMonster(id);
    if (!monster)
        return;

    NavigationAgent& agent = *monster->Object().Get<NavigationAgent>();
    // The navigation agent is off while the monster is moved, so that it does not steer during the
    // jump, and takes over again from the new place.
    agent.SetEnabled(false);
    monster->GetTransform().SetPositionAndRotation(position, rotation);
    monster->health->Health = health;
    agent.SetEnabled(true);
}

}  // namespace hg
