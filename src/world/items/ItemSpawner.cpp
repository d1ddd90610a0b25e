/*
 * Scatters items over the points of each group at random, and carries them through saves. A new
 * game fills the groups with Generate; otherwise Load rebuilds them from the records that Save
 * wrote. Each group's spawned list ties a placed object to its kind and its point, and Save, Load
 * and the clean-up all work from that list. Save and Load spread their work over frames, so the
 * groups may change while they run.
 */
#include "world/items/ItemSpawner.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Wait.h"
#include "shell/game/GameConroller.h"
#include "shell/saves/DataHandler.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace hg {
namespace {

constexpr std::string_view GroupsCountKey = "SpawnedGroupsCount";

std::string GroupCountKey(int group) {
    return fmt::format("Spawn_Group_{}_Count", group);
}

// Group 2, index 0 and part ID give Spawn_Group_2_0_ID. Save and Load both build their keys here,
// and a changed pattern would no longer find what older saves hold.
std::string RecordKey(int group, int index, std::string_view part) {
    return fmt::format("Spawn_Group_{}_{}_{}", group, index, part);
}

/// The kinds' originals may wait inactive in the scene; what is placed lies in the world, under the same parent as
/// its point. So an item belongs to the place that its point belongs to, and is switched off with it while the
/// player is inside a level part, instead of falling through the floors and tables that are gone.
Ref<SceneObject> CopyOf(const SceneObject& original, const Ref<Transform>& parent, Vector3 position,
                        Quaternion rotation) {
    const Ref<SceneObject> copy =
        Objects::Copy(original, {.Parent = parent, .Position = position, .Rotation = rotation});
    copy->SetActive(true);
    return copy;
}

/// The parent of the group's point that a saved item was placed at, found by its place, which is all that a save
/// keeps. None for a place that no point has any more, as in a game saved before the points were moved.
Ref<Transform> ParentOfPointAt(const std::vector<Ref<Transform>>& points, Vector3 place) {
    // Leaves room for small rounding differences, while points that are further apart stay
    // distinct.
    constexpr float SamePlace = 0.01f;
    const auto found = std::ranges::find_if(points, [place](const Ref<Transform>& point) {
        return point && Distance(point->Position(), place) < SamePlace;
    });
    return found == points.end() ? nullptr : (*found)->Parent();
}

}  // namespace

void ItemSpawner::PointRandomData::Describe(Type<PointRandomData>& type) {
    type.Field("UniqueID", &PointRandomData::UniqueID);
    type.Field("Count", &PointRandomData::Count);
    type.Field("DiffusityCount", &PointRandomData::DiffusityCount);
    type.Field("Item", &PointRandomData::Item);
}

void ItemSpawner::SpawnPointData::SpawnedItem::Describe(Type<SpawnedItem>& type) {
    type.State("itemID", &SpawnedItem::itemID);
    type.State("item", &SpawnedItem::item);
    type.State("SpawnedPoint", &SpawnedItem::SpawnedPoint);
}

// This is the place of the point, not of the object, which may move later. ParentOfPointAt relies
// on that when a save is loaded.
void ItemSpawner::SpawnPointData::SpawnedItem::SetSpawnedPoint(Vector3 point) {
    spawnedPointX = point.x;
    spawnedPointY = point.y;
    spawnedPointZ = point.z;
}

void ItemSpawner::SpawnPointData::Describe(Type<SpawnPointData>& type) {
    type.Field("points", &SpawnPointData::points);
    type.Field("items", &SpawnPointData::items);
    type.State("spawned", &SpawnPointData::spawned);
}

// An object may be gone before its record, for instance once it has been taken, so each one is
// checked.
void ItemSpawner::SpawnPointData::DestroySpawned() {
    for (const SpawnedItem& record : spawned) {
        if (record.item)
            record.item->Destroy();
    }
    spawned.clear();
}

void ItemSpawner::Describe(Type<ItemSpawner>& type) {
    type.Field("items", &ItemSpawner::items);
    type.State("CurrentDiffusity", &ItemSpawner::CurrentDiffusity);
    type.Operation("Generate", &ItemSpawner::Generate);
}

// In a game that is not new the items come from Load, and generating here would place a second
// draw.
void ItemSpawner::OnStart() {
    if (GameConroller::IsNewGame())
        Generate();
}

void ItemSpawner::Generate() {
    // Shared by all groups, so a point that is listed in two of them still gets one item at most.
    std::vector<Ref<Transform>> used;
    for (SpawnPointData& group : items) {
        group.DestroySpawned();
        // Kinds are served in the order of the list, and earlier ones have first pick of the
        // points. With three points and two kinds that want 2 each, the second kind gets 1 and the
        // warning is logged.
        for (const PointRandomData& kind : group.items) {
            const int wanted = CountOf(kind);
            int placed = 0;
            while (placed < wanted && Place(group, kind, used))
                ++placed;
            if (placed < wanted) {
                Log::Warning("{}: a group ran out of points and placed {} of {} items of kind {}", Location(), placed,
                             wanted, kind.UniqueID);
            }
        }
    }
}

// A row for the current difficulty wins over the plain Count, even if its value is 0. The search
// comes first because only a row that exists may replace Count.
int ItemSpawner::CountOf(const PointRandomData& kind) const {
    const std::vector<ChangableValue::ChangeData>& rows = kind.DiffusityCount.settings;
    const bool hasRow = std::ranges::find(rows, CurrentDiffusity, &ChangableValue::ChangeData::diffusity) != rows.end();
    return hasRow ? ToInt(kind.DiffusityCount.GetByDiffusity(CurrentDiffusity)) : kind.Count;
}

// Draws one point from those of the group that are set and not yet used, and returns false when
// none is left, which ends the loop in Generate.
bool ItemSpawner::Place(SpawnPointData& group, const PointRandomData& kind, std::vector<Ref<Transform>>& used) const {
    std::vector<Ref<Transform>> free;
    for (const Ref<Transform>& point : group.points) {
        if (point && std::ranges::find(used, point) == used.end())
            free.push_back(point);
    }
    if (free.empty())
        return false;

    const Ref<Transform> point = free.at(Random::Range(0, static_cast<int>(free.size())));
    // Marked as used at once, so the next call cannot draw the same point.
    used.push_back(point);
    SpawnPointData::SpawnedItem& record = group.spawned.emplace_back();
    record.itemID = kind.UniqueID;
    record.SetSpawnedPoint(point->Position());
    record.item = CopyOf(*kind.Item, point->Parent(), point->Position(), point->Rotation());
    return true;
}

Task<> ItemSpawner::Save(SaveSlot slot) {
    const SaveSlot::Path file = slot.WorldFilePath();
    // Records whose object is gone are dropped before the counts are written, so an item that was
    // taken does not come back on loading.
    for (SpawnPointData& group : items)
        std::erase_if(group.spawned, [](const SpawnPointData::SpawnedItem& record) { return !record.item; });

    SaveStore::Save(GroupsCountKey, static_cast<int>(items.size()), file);
    for (int g = 0; g < std::ssize(items); ++g) {
        // A copy, since the save spans frames in which the group may change.
        const std::vector<SpawnPointData::SpawnedItem> records = items.at(g).spawned;
        SaveStore::Save(GroupCountKey(g), static_cast<int>(records.size()), file);
        for (int k = 0; k < std::ssize(records); ++k) {
            // Index 0 passes this test too, so each group with records begins by waiting a frame,
            // and then waits again after every CYCLES_STEPS_DELAY records.
            if (k % DataHandler::CYCLES_STEPS_DELAY == 0)
                co_await Wait::NextFrame();
            const SpawnPointData::SpawnedItem& record = records.at(k);
            SaveStore::Save(RecordKey(g, k, "ID"), record.itemID, file);
            SaveStore::Save(RecordKey(g, k, "Position"), record.SpawnedPoint(), file);
        }
    }
}

// Reads the whole file into memory before the first wait, and only then recreates the groups side
// by side. The old objects go first, so they do not stand among the loaded ones.
Task<> ItemSpawner::Load(SaveSlot slot) {
    const SaveSlot::Path file = slot.WorldFilePath();
    for (SpawnPointData& group : items)
        group.DestroySpawned();

    const int groups = SaveStore::Load<int>(GroupsCountKey, file);
    std::vector<std::vector<SpawnPointData::SpawnedItem>> stored;
    for (int g = 0; g < groups; ++g) {
        std::vector<SpawnPointData::SpawnedItem>& records = stored.emplace_back();
        const int count = SaveStore::Load<int>(GroupCountKey(g), file);
        for (int k = 0; k < count; ++k) {
            SpawnPointData::SpawnedItem& record = records.emplace_back();
            record.itemID = SaveStore::Load<int>(RecordKey(g, k, "ID"), file);
            record.SetSpawnedPoint(SaveStore::Load<Vector3>(RecordKey(g, k, "Position"), file));
        }
    }

    std::vector<Task<>> recreations;
    recreations.reserve(stored.size());
    for (int g = 0; g < std::ssize(stored); ++g)
        recreations.push_back(Recreate(g, std::move(stored.at(g))));
    co_await WhenAll(std::move(recreations));
}

// The records are taken by value, so they live in the coroutine's own frame and outlast the waits.
// The group is looked up by index each time, and no reference to it is held across a wait.
Task<> ItemSpawner::Recreate(int group, std::vector<SpawnPointData::SpawnedItem> records) {
    items.at(group).DestroySpawned();
    std::vector<SpawnPointData::SpawnedItem> kept;
    for (int k = 0; k < std::ssize(records); ++k) {
        if (k % DataHandler::CYCLES_STEPS_DELAY == 0)
            co_await Wait::NextFrame();
        SpawnPointData::SpawnedItem& record = records.at(k);
        const Ref<Transform> parent = ParentOfPointAt(items.at(group).points, record.SpawnedPoint());
        // The kind is found by its ID, so the order of kinds in the data may change between saves.
        // A record whose kind no longer exists gets no object and is left out of the list.
        for (const PointRandomData& kind : items.at(group).items) {
            if (kind.UniqueID == record.itemID)
                record.item = CopyOf(*kind.Item, parent, record.SpawnedPoint(), Quaternion());
        }
        if (record.item)
            kept.push_back(record);
    }
    // Replaces the list in one step at the end, so anything added to it during the waits is lost
    // from it.
    items.at(group).spawned = std::move(kept);
}

}  // namespace hg
