#pragma once

#include "engine/scene/Component.h"
#include "shell/game/Difficulty.h"
#include "shell/saves/SaveSlot.h"

#include <vector>

namespace hg {

class SceneObject;
class Transform;

/// Scatters loose items over groups of points on a new game, as many as the difficulty asks for, and saves which of
/// them still lie where they were put, so that a loaded game lays out exactly those again.
class ItemSpawner final : public Component, public ISavable, public IComplicationReciever {
public:
    /// One kind of item that a group places.
    struct PointRandomData {
        static void Describe(Type<PointRandomData>& type);

        int UniqueID = 0;  ///< Tells the kind from the others of its group in a save.
        int Count = 0;     ///< For a difficulty that `DiffusityCount` has no row for.
        ChangableValue DiffusityCount;
        Ref<SceneObject> Item;  ///< Copied for each one placed.
    };

    /// A group of points and what it places on them.
    struct SpawnPointData {
        /// One placed item, for as long as the group tracks it.
        struct SpawnedItem {
            static void Describe(Type<SpawnedItem>& type);

            Vector3 SpawnedPoint() const { return {spawnedPointX, spawnedPointY, spawnedPointZ}; }
            void SetSpawnedPoint(Vector3 point);

            int itemID = 0;
            Ref<SceneObject> item;  ///< Empty once it has been taken or destroyed.
            float spawnedPointX = 0.0f;
            float spawnedPointY = 0.0f;
            float spawnedPointZ = 0.0f;
        };

        static void Describe(Type<SpawnPointData>& type);

        void DestroySpawned();

        std::vector<Ref<Transform>> points;
        std::vector<PointRandomData> items;
        std::vector<SpawnedItem> spawned;
    };

    static void Describe(Type<ItemSpawner>& type);

    /// Lays out every group afresh. A point takes at most one item, whichever group gets to it first.
    void Generate();

    Task<> Save(SaveSlot slot) override;
    /// Done when every group has been laid out again.
    Task<> Load(SaveSlot slot) override;
    void SetupComplication(ComplicationType diffusity) override { CurrentDiffusity = diffusity; }

    std::vector<SpawnPointData> items;
    ComplicationType CurrentDiffusity = ComplicationType::Ghost;

private:
    void OnStart() override;
    int CountOf(const PointRandomData& kind) const;
    /// False when the group has no free point left.
    bool Place(SpawnPointData& group, const PointRandomData& kind, std::vector<Ref<Transform>>& used) const;
    Task<> Recreate(int group, std::vector<SpawnPointData::SpawnedItem> records);
};

}  // namespace hg
