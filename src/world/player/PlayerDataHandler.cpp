/*
 * Copies the player's transform, health and radiation to the slot's player file and back, at once
 * and without waiting for frames. Loading puts the player in place first, because the check for
 * headroom depends on where the player stands.
 */
#include "world/player/PlayerDataHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/SaveStore.h"
#include "framework/core/entity/Player.h"
#include "framework/core/movement/PlayerMovement.h"
#include "world/player/PlayerSystemCore.h"

#include <fmt/core.h>

#include <array>

namespace hg {
namespace {

constexpr std::string_view TransformKey = "PlayerTransform";
constexpr std::string_view HealthKey = "PlayerHealth";
constexpr std::string_view RadiationKey = "PlayerRadiation";

}  // namespace

std::string PlayerDataHandler::BuildBasicPath(std::string_view slotName, PlayerDataField field) {
    // The names stand in the order of the enumerators, whose values are the indices: Radiation is
    // 3, so slot "A" gives "A/Player/Radiation". A new field needs its name at the same position;
    // a value past the end makes at() throw.
    constexpr std::array Names{"Position", "Rotation", "Health", "Radiation", "Inventory", "CurrentItem"};
    return fmt::format("{}/Player/{}", slotName, Names.at(static_cast<std::size_t>(field)));
}

PlayerDataHandler::PlayerDataHandler(Player& owner, PlayerSystemCore& system) : player(owner), playerSystem(system) {}

void PlayerDataHandler::Save(const SaveSlot& slot) const {
    const SaveSlot::Path file = slot.PlayerFilePath();
    SaveStore::Save(TransformKey, player->GetTransform(), file);
    SaveStore::Save(HealthKey, player->Health.Get(), file);
    SaveStore::Save(RadiationKey, player->Radiation.Get(), file);
}

void PlayerDataHandler::Load(const SaveSlot& slot) const {
    const SaveSlot::Path file = slot.PlayerFilePath();
    // Writes into the transform the player already has instead of returning a new one.
    SaveStore::LoadInto(TransformKey, file, player->GetTransform());
    // The crouch is not kept, so a player saved crouching under something low crouches again there.
    if (const Ref<PlayerMovement> movement = player->Object().Get<PlayerMovement>())
        movement->CrouchIfNoHeadroom();
    player->Health.Set(SaveStore::Load<float>(HealthKey, file));
    player->Radiation.Set(SaveStore::Load<float>(RadiationKey, file));
}

}  // namespace hg
