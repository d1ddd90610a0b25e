/*
 * Lists the names that stand for the item sources in data.
 */
#include "shell/game/ItemSourceType.h"

#include "engine/data/EnumType.h"

namespace hg {

void Describe(EnumType<ItemSourceType>& type) {
    type.Value("Game", ItemSourceType::Game);
    type.Value("Ads", ItemSourceType::Ads);
}

}  // namespace hg
