#pragma once

#include "engine/data/Context.h"

namespace hg {

/// Where an item came from: the world, or a rewarded advert.
enum class ItemSourceType { Game = 0, Ads = 1 };

void Describe(EnumType<ItemSourceType>& type);

}  // namespace hg
