/*
 * Gives the three ways of picking an item the names by which data refers to them.
 */
#include "framework/core/collections/ItemSelection.h"

#include "engine/data/EnumType.h"

namespace hg::ItemSelection {

void Describe(EnumType<Method>& type) {
    type.Value("Random", Method::Random);
    type.Value("RandomExcludeLast", Method::RandomExcludeLast);
    type.Value("Sequence", Method::Sequence);
}

}  // namespace hg::ItemSelection
