/*
 * Fills the world with monsters up to a limit, and saves and restores them. New ones are copied
 * from a template found by tag, at a random point within a range of distances from the player's
 * camera. InstantiateNew is where spawning and loading meet: it lists the monster in
 * CurrentMonsters, which Save later reads, and hooks its death so that it leaves the list.
 */
#include "world/monsters/spawning/MonsterSpawn.h"

#include "engine/base/RandomElement.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/storage/SaveStore.h"
#include "framework/core/extensions/Extensions.h"
#include "shell/game/GameConroller.h"
#include "shell/saves/DataHandler.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/body/HealthController.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace hg {
namespace {

constexpr std::string_view CountKey = "Spawner_Count";

// Index 2 and part "Tag" give "Spawner_2_Tag". Save and Restore both build their keys here, and a
// changed format would leave existing saves unreadable.
std::string KeyOf(int index, std::string_view part) {
    return fmt::format("Spawner_{}_{}", index, part);
}

}  // namespace

void MonsterSpawn::MonsterInfo::Describe(Type<MonsterInfo>& type) {
    type.Field("MonsterTag", &MonsterInfo::MonsterTag);
    type.Field("Template", &MonsterInfo::Template);
}

void MonsterSpawn::SpawnPointGroup::Describe(Type<SpawnPointGroup>& type) {
    type.Field("pointsParent", &SpawnPointGroup::pointsParent);
}

// Measures from the camera to each child of the parent object. The result is null when no point
// lies in the range, and callers must expect that.
Ref<Transform> MonsterSpawn::SpawnPointGroup::SelectPoint(const Camera& camera, float min, float max) const {
    const Vector3 eye = camera.GetTransform().Position();
    std::vector<Transform*> points;
    for (Transform* point : pointsParent->Children()) {
        if (Extensions::IsInRangeLimitsExcluded(Distance(point->Position(), eye), min, max))
            points.push_back(point);
    }
    return points.empty() ? nullptr : Random::Element(points);
}

void MonsterSpawn::MonsterData::SetupPosition(Vector3 position) {
    monsterPositionX = position.x;
    monsterPositionY = position.y;
    monsterPositionZ = position.z;
}

void MonsterSpawn::Describe(Type<MonsterSpawn>& type) {
    type.Field("monstersGroupParent", &MonsterSpawn::monstersGroupParent);
    type.Field("playerCamera", &MonsterSpawn::playerCamera);
    type.Field("monsters", &MonsterSpawn::monsters);
    type.Field("spawnGroup", &MonsterSpawn::spawnGroup);
    type.Field("maxMonstersCount", &MonsterSpawn::maxMonstersCount);
    type.Field("monsterCounting", &MonsterSpawn::monsterCounting);
    type.Field("successDistance", &MonsterSpawn::successDistance);
    type.State("CurrentMonsters", &MonsterSpawn::CurrentMonsters);
    type.Field("OnMonsterSpawned", &MonsterSpawn::OnMonsterSpawned);
    type.Field("SpawnAtStart", &MonsterSpawn::SpawnAtStart);
    type.Operation("InitStartMonster", &MonsterSpawn::InitStartMonster);
    type.Operation("TrySpawnRandomMonster", &MonsterSpawn::TrySpawnRandomMonster);
    type.Operation("TrySpawnMonster", &MonsterSpawn::TrySpawnMonster);
}

void MonsterSpawn::OnStart() {
    // A loaded game is left alone here, because Load fills the free places itself once the saved
    // monsters are back.
    if (SpawnAtStart && GameConroller::IsNewGame())
        InitStartMonster();
}

void MonsterSpawn::InitStartMonster() {
    // The free places are counted once, and a failed try is not repeated. With 3 places and one
    // try that finds no point, 2 monsters appear.
    for (int tries = FreePlaces(); tries > 0; --tries)
        TrySpawnRandomMonster();
}

void MonsterSpawn::TrySpawnRandomMonster() {
    SpawnMonster(Random::Element(monsters).MonsterTag);
}

bool MonsterSpawn::SpawnMonster(const std::string& tag) {
    const Ref<AI> original = FindTemplate(tag);
    if (!original || FreePlaces() <= 0)
        return false;
    const Ref<Transform> point = GetPointFromGroup();
    if (!point)
        return false;
    // The tag is what Save writes and what Load finds the template by, so a monster without it
    // could not be restored. It is set after InstantiateNew returns, so listeners of
    // OnMonsterSpawned run before it is there.
    InstantiateNew(*original, *point)->MonsterTag = tag;
    return true;
}

Ref<Transform> MonsterSpawn::GetPointFromGroup() const {
    return spawnGroup.SelectPoint(*playerCamera, successDistance.x, successDistance.y);
}

Ref<AI> MonsterSpawn::InstantiateNew(const AI& original, const Transform& point) {
    return InstantiateNew(original, point.Position());
}

// Does not look at the limit; SpawnMonster does that beforehand, while Restore brings back saved
// monsters whatever the limit is.
Ref<AI> MonsterSpawn::InstantiateNew(const AI& original, Vector3 position) {
    const Ref<AI> monster = Objects::Copy(original, {.Position = position, .Rotation = Quaternion()});
    // Switches the copy on, so that the template itself may be kept inactive.
    monster->Object().SetActive(true);
    if (monster->health) {
        const auto replace = [this, monster] {
            // The dead monster leaves the list first, so that OnMonsterDead no longer finds it
            // there.
            std::erase(CurrentMonsters, monster);
            OnMonsterDead();
        };
        monster->health->OnDead.AddListener({this, replace});
    }

    CurrentMonsters.push_back(monster);
    if (monstersGroupParent)
        monster->GetTransform().SetParent(monstersGroupParent);
    OnMonsterSpawned.Invoke(monster);
    return monster;
}

Ref<AI> MonsterSpawn::InstantiateNew(std::string_view tag, Vector3 position) {
    const Ref<AI> original = FindTemplate(tag);
    return original ? InstantiateNew(*original, position) : nullptr;
}

Ref<AI> MonsterSpawn::FindTemplate(std::string_view tag) const {
    const auto kind = std::ranges::find(monsters, tag, &MonsterInfo::MonsterTag);
    return kind == monsters.end() ? nullptr : kind->Template;
}

void MonsterSpawn::SetupComplication(ComplicationType diffusity) {
    const auto row = std::ranges::find(monsterCounting.settings, diffusity, &ChangableValue::ChangeData::diffusity);
    // A difficulty without a row keeps the limit as it was. Monsters already present are not
    // removed when the limit falls.
    if (row != monsterCounting.settings.end())
        maxMonstersCount = ToInt(row->value);
}

MonsterSpawn::MonstersHandler MonsterSpawn::BuildFromCurrent() const {
    MonstersHandler handler;
    for (const Ref<AI>& monster : CurrentMonsters) {
        MonsterData& record = handler.monsters.emplace_back(monster->MonsterTag, monster->health->Health);
        record.SetupPosition(monster->GetTransform().Position());
    }
    return handler;
}

Task<> MonsterSpawn::Save(SaveSlot slot) {
    const SaveSlot::Path file = slot.MonstersFilePath();
    // The records are taken before the first wait. Monsters that die or appear while the saving is
    // spread over frames therefore cannot make the records disagree with the count.
    const std::vector<MonsterData> records = BuildFromCurrent().monsters;
    SaveStore::Save(CountKey, static_cast<int>(records.size()), file);

    for (int index = 0; const MonsterData& record : records) {
        // Spreads the work over several frames. As 0 divides evenly, there is a wait before the
        // first record too; with a step of 5, the waits come before records 0, 5 and 10.
        if (index % DataHandler::CYCLES_STEPS_DELAY == 0)
            co_await Wait::NextFrame();
        SaveStore::Save(KeyOf(index, "Tag"), record.monsterTag, file);
        SaveStore::Save(KeyOf(index, "Position"), record.GetPosition(), file);
        SaveStore::Save(KeyOf(index, "Health"), record.monsterHealth, file);
        ++index;
    }
}

Task<> MonsterSpawn::Load(SaveSlot slot) {
    const SaveSlot::Path file = slot.MonstersFilePath();
    const int count = SaveStore::Load<int>(CountKey, file);
    // The old monsters go before the first wait, so they are never mixed with the restored ones.
    DestroyCurrent();

    for (int index = 0; index < count; ++index) {
        if (index % DataHandler::CYCLES_STEPS_DELAY == 0)
            co_await Wait::NextFrame();
        Restore(index, file);
    }
    // Comes last, so that the saved monsters take their places first and new ones get what is
    // left, including the places of records that were skipped.
    InitStartMonster();
}

void MonsterSpawn::DestroyCurrent() {
    for (const Ref<AI>& monster : std::views::reverse(CurrentMonsters))
        monster->Object().Destroy();
    // Drops the references to the destroyed monsters, which a later Save would otherwise read.
    CurrentMonsters.clear();
}

void MonsterSpawn::Restore(int index, const SaveSlot::Path& file) {
    const auto tag = SaveStore::Load<std::string>(KeyOf(index, "Tag"), file);
    const auto position = SaveStore::Load<Vector3>(KeyOf(index, "Position"), file);
    const auto health = SaveStore::Load<float>(KeyOf(index, "Health"), file);
    // Such a monster would die on its first frame, so it is not created at all.
    if (health <= 0.0f)
        return;

    // A tag that no longer has a template gives null, and the record is passed over. Otherwise the
    // saved health replaces the one copied from the template.
    if (const Ref<AI> monster = InstantiateNew(tag, position)) {
        monster->health->Health = health;
        monster->MonsterTag = tag;
    }
}

}  // namespace hg
