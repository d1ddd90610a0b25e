/*
 * Drives a component through its stages and makes the life-cycle calls that go with them.
 * Switching the component or its object leads to `CatchUp`, which creates it if that is due and
 * then lets `SetRunning` compare the wanted state with the current one. `BidFarewell` ends the
 * sequence for good.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

#include <fmt/core.h>

#include <utility>

namespace hg {

void Component::Describe(Type<Component>& type) {
    type.Field("Enabled", &Component::IsEnabled, &Component::SetEnabled);
}

std::string Component::Location() const {
    if (!m_object)
        return Tracked::Location();
    return fmt::format("{}:{}", m_object->Location(), m_type->Info.Name());
}

// During `OnCreate` this changes just the flag, since the stage is still `Creating`; the last line
// of `CatchUp` then acts on it.
void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (IsCreated())
        CatchUp();
}

void Component::Destroy(float delay) {
    Objects::Instance().DestroyLater(*this, delay);
}

void Component::DestroyNow() {
    Objects::Instance().DestroyComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object->IsActive() || m_stage == Stage::Destroyed)
        return {};
    // One lease serves all routines of the component. `StopAllRoutines` releases it, so the next
    // start has to acquire a new one.
    if (!m_routineLease.IsAlive())
        m_routineLease = Handle::Acquire(*this);
    return std::move(routine).Start(m_routineLease);
}

void Component::StopAllRoutines() {
    m_routineLease.Release();
}

void Component::CatchUp() {
    if (m_stage == Stage::Built && m_object->IsActive()) {
        m_stage = Stage::Creating;
        Guarded(*this, [this] { OnCreate(); });
        // `OnCreate` may have got the component destroyed, and that stage must not be overwritten.
        if (m_stage == Stage::Creating)
            m_stage = Stage::Created;
    }
    SetRunning(IsCreated() && m_enabled && m_object->IsActive());
}

void Component::SetRunning(bool running) {
    if (running == m_running)
        return;
    // Set before the calls, so that a nested switch from inside `OnEnable` or `OnDisable` compares
    // against the new state.
    m_running = running;
    if (running) {
        LifeCycle::Instance().Admit(*this);
        Guarded(*this, [this] { OnEnable(); });
    } else {
        LifeCycle::Instance().Dismiss(*this);
        Guarded(*this, [this] { OnDisable(); });
    }
}

void Component::BidFarewell() {
    // The stage changes first, so `OnDisable` can neither start a routine nor switch the component
    // on again. A second farewell finds `Destroyed` and skips `OnDestroy`.
    const Stage stage = std::exchange(m_stage, Stage::Destroyed);
    StopAllRoutines();
    SetRunning(false);
    if (stage != Stage::Built && stage != Stage::Destroyed)
        Guarded(*this, [this] { OnDestroy(); });
}

bool SceneOrder::operator()(const SceneObject* a, const SceneObject* b) const {
    return (*this)(&a->GetTransform(), &b->GetTransform());
}

}  // namespace hg
