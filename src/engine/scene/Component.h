#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"
#include "engine/data/Context.h"

#include <cstdint>
#include <string>

namespace hg {

class Routine;
class RoutineHandle;
class SceneObject;
class Transform;
struct ComponentType;

/// The priority of the engine's own components, so that they are ready before any of the game's is called.
inline constexpr int EnginePriority = -1000;

/// A piece of behaviour on a scene object. An exception from any life-cycle call is logged and ends only that call.
/// The constructor runs before the component has an object; set up in `OnCreate`.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const { return *m_transform; }
    const ComponentType& GetType() const { return *m_type; }

    /// "/Village/Barn/Door:Hinge", which is also how data would refer to it.
    std::string Location() const override;

    /// The component's own switch.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, created and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_running; }

    /// Removes this component, not its object, at the end of the frame in which `delay` scaled seconds are over.
    void Destroy(float delay = 0.0f);
    void DestroyNow();

    /// Runs `routine` up to its first wait. It goes on while the component is disabled, and stops when the object
    /// is deactivated or the component destroyed. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Fills in references that data need not spell out. Called when a scene or a template has been built, and on
    /// every copy, whether or not the object is active.
    virtual void OnValidate() {}

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first frame in which the component runs.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}

    /// After routines, tasks and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}

    /// Its object was put on another layer. Only take note here, and leave the scene as it is.
    virtual void OnLayerChanged() {}

    /// Only if `OnCreate` was called. What dies together with this component can still be reached.
    virtual void OnDestroy() {}

private:
    friend class CallList;
    friend class LifeCycle;
    friend class Objects;
    friend class SceneObject;
    friend struct SceneOrder;

    enum class Stage : std::uint8_t { Built, Creating, Created, Started, Destroyed };

    bool IsCreated() const { return m_stage == Stage::Created || m_stage == Stage::Started; }

    /// Makes the calls that the component is owed after it or its object was switched on or off.
    void CatchUp();
    void SetRunning(bool running);
    void BidFarewell();

    bool m_running = false;
    bool m_enabled = true;
    Stage m_stage = Stage::Built;
    std::uint8_t m_callLists = 0;  ///< One bit for each call list that holds this component.
    int m_priority = 0;
    Transform* m_transform = nullptr;
    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::uint64_t m_serial = 0;
    Handle m_routineLease;  ///< The owner of this component's routines; released to stop them all.
};

/// The order in which things entered the scene: hierarchy order within a load or a copy, and older before newer.
struct SceneOrder {
    bool operator()(const Component* a, const Component* b) const { return a->m_serial < b->m_serial; }
    bool operator()(const SceneObject* a, const SceneObject* b) const;

    /// The order of life-cycle calls: by priority first.
    static bool IsCalledBefore(const Component* a, const Component* b) {
        return a->m_priority != b->m_priority ? a->m_priority < b->m_priority : a->m_serial < b->m_serial;
    }
};

}  // namespace hg
