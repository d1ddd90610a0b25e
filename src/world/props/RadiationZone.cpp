/*
 * Gives the player radiation doses at intervals while they are within range or standing on the
 * object, depending on the entry type. `OnFrame` first makes sure there is a player, then
 * refreshes the ground check, asks `NeedPlayerDamage`, and finally doses and feeds the screen
 * effect.
 */
#include "world/props/RadiationZone.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "framework/core/entity/Player.h"
#include "framework/hud/displays/RadiationDisplayer.h"

namespace hg {

void Describe(EnumType<RadiationZone::RadiationEntryType>& type) {
    type.Value("Shpere", RadiationZone::RadiationEntryType::Shpere);
    type.Value("Collision", RadiationZone::RadiationEntryType::Collision);
}

void RadiationZone::Describe(Type<RadiationZone>& type) {
    type.Field("_damageBehaviour", &RadiationZone::_damageBehaviour);
    type.Field("_maxDamage", &RadiationZone::_maxDamage);
    type.Field("_damageDistance", &RadiationZone::_damageDistance);
    type.Field("_damageRateInSec", &RadiationZone::_damageRateInSec);
    type.Field("_raycastLength", &RadiationZone::_raycastLength);
    type.Field("_raycastMask", &RadiationZone::_raycastMask);
    type.Field("_entryType", &RadiationZone::_entryType);
    type.Field("damaging", &RadiationZone::damaging);
    type.State("NeedPlayerDamage", &RadiationZone::NeedPlayerDamage);
}

void RadiationZone::SetupComplication(ComplicationType diffusity) {
    // Replaces the dose set on the component, so that value holds only until a difficulty is
    // applied.
    _maxDamage = damaging.GetByDiffusity(diffusity);
}

bool RadiationZone::NeedPlayerDamage() const {
    // The sphere measures afresh on each call, while the collision type reports what
    // `CheckPlayerEntry` last found.
    return _isSpherical() ? DistanceToPlayer() <= _damageDistance : _entryPlayer;
}

float RadiationZone::DistanceToPlayer() const {
    return _player ? Distance(GetTransform().Position(), _player->Position()) : 0.0f;
}

float RadiationZone::DistancePercent() const {
    return InverseLerp(0.0f, _damageDistance, DistanceToPlayer());
}

void RadiationZone::OnStart() {
    FindPlayer();
    FindEffect();
}

void RadiationZone::OnFrame() {
    // This has to come first: without a player the distance reads 0, which a sphere would take for
    // the player at its centre. The search repeats each frame until it succeeds.
    if (!_player) {
        FindPlayer();
        return;
    }
    if (_isCollision())
        CheckPlayerEntry();
    if (!NeedPlayerDamage())
        return;

    DamagePlayerWithDelay();
    // Runs on each frame of exposure, also on those between two doses.
    if (_effect)
        _effect->UseEffect(_isCollision());
}

void RadiationZone::FindPlayer() {
    if (const Ref<SceneObject> player = Find::WithTag("Player"))
        _player = player->GetTransform();
}

void RadiationZone::FindEffect() {
    _effect = Find::First<RadiationDisplayer>();
}

void RadiationZone::CheckPlayerEntry() {
    const std::optional<Hit> ground = Physics::CastRay({_player->Position(), Axis::Down}, _raycastLength, _raycastMask);
    // Compares object identity, so ground that belongs to a child or a neighbour does not count. A
    // ray that hits nothing clears the flag.
    _entryPlayer = ground && &ground->Collider->Object() == &Object();
}

void RadiationZone::DamagePlayerWithDelay() {
    // The zero test lets the first dose through at once.
    if (lastTimeDamage != 0.0f && Time::Now() - lastTimeDamage <= _damageRateInSec)
        return;
    // The curve is read from edge to centre, hence the inversion. With the defaults, a player 3
    // units away is at 0.2 of the range, which gives 0.8 on the curve and a dose of 4.
    const float strength = _isCollision() ? 1.0f : _damageBehaviour.Evaluate(1.0f - DistancePercent());
    lastTimeDamage = Time::Now();
    _player->Object().Get<Player>()->ChangeRadiation.Try({.Value = strength * _maxDamage});
}

}  // namespace hg
