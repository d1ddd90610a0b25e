#include "world/interaction/UniqueID.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <random>

namespace hg {
namespace {

/// Of the random kind, version 4. It leaves the game's generator alone, whose numbers repeat with the seed.
std::string NewGuid() {
    std::random_device source;
    const auto bits = [&source](int count) { return source() & ((1U << count) - 1); };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", source(), bits(16), bits(12), 0x8000U | bits(14),
                       bits(16), source());
}

}  // namespace

void UniqueID::Describe(Type<UniqueID>& type) {
    type.Field("uniqueId", &UniqueID::uniqueId);
    type.Operation("GenerateID", &UniqueID::GenerateID);
}

void UniqueID::GenerateID() {
    uniqueId = fmt::format("{}_{}", Scenes::ActiveName(), NewGuid());
}

void UniqueID::OnValidate() {
    if (uniqueId.empty() && Object().IsInScene())
        GenerateID();
}

}  // namespace hg
