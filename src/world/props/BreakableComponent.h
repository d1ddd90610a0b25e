#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Hook.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hg {

/// A thing that a monster can break.
class IDestroyableByAI {
public:
    virtual void Break(const SceneObject& sender, Vector3 force) = 0;

protected:
    ~IDestroyableByAI() = default;
};

/// A prop whose parts stand still until it is broken. Then they fall, and freeze where they land, in nobody's way.
class BreakableComponent final : public Component, public IDestroyableByAI {
public:
    struct BreakableChunk {
        /// Where one part of a broken prop lies, in the world.
        struct BreakableData {
            BreakableData(const SceneObject& owner, int partIndex, const Transform& part);
            BreakableData(std::int64_t ownerId, int partIndex, Vector3 position, Vector3 eulerAngles);

            Vector3 Position() const { return {posX, posY, posZ}; }
            void SetPosition(Vector3 position);
            /// Euler angles.
            Vector3 Rotation() const { return {rotX, rotY, rotZ}; }
            void SetRotation(Vector3 degrees);

            std::int64_t ownerPersistentID = 0;
            int index = 0;
            float posX = 0.0f;
            float posY = 0.0f;
            float posZ = 0.0f;
            float rotX = 0.0f;
            float rotY = 0.0f;
            float rotZ = 0.0f;
        };

        static void Describe(Type<BreakableChunk>& type);

        void SetBreaked(bool breaked) const;
        void HandleComponents(const Transform& part, bool breaked) const;
        void HandleRigidbody(bool physical) const;
        void HandleCollider(bool isTrigger) const;

        /// Switches one kind of component on every part that has it.
        template <class T>
        void HandleComponent(bool enabled) const {
            for (const Ref<Transform>& part : parts) {
                if (const Ref<T> component = part->Object().Get<T>())
                    component->SetEnabled(enabled);
            }
        }

        std::vector<Ref<Transform>> parts;  ///< Saved games know a part by its place in this list.
        bool RigidbodyControll = true;
        bool NavMeshObstanleControll = true;
    };

    using BreakableData = BreakableChunk::BreakableData;

    static void Describe(Type<BreakableComponent>& type);

    /// Only the first call counts. The parts are not pushed, so build them off balance.
    void Break(const SceneObject& sender, Vector3 force) override;
    void SetChunksBreaked(bool breaked);
    bool IsBreaked() const { return m_isBreaked; }

    std::vector<BreakableData> GetData() const;
    /// If any of the records is this prop's, it lies broken and frozen as they say, without `OnBreaked`.
    void SetData(std::span<const BreakableData> records);

    Hook<> OnBreaked;

private:
    void OnCreate() override;
    void OnFrame() override;
    void BreakFromHook() { Break(Object(), Vector3()); }
    void Restore(const BreakableData& record);
    void Freeze();

    BreakableChunk chunk;
    float freezeTimer = 5.0f;  ///< Seconds of falling that are left.
    bool m_isBreaked = false;
    bool m_isFrozen = false;
};

}  // namespace hg
