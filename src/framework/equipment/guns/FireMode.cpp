/*
 * Gives the data system a text name for each value of FireMode, the special None and All included.
 */
#include "framework/equipment/guns/FireMode.h"

#include "engine/data/EnumType.h"

namespace hg {

void Describe(EnumType<FireMode>& type) {
    type.Value("None", FireMode::None);
    type.Value("Safety", FireMode::Safety);
    type.Value("SemiAuto", FireMode::SemiAuto);
    type.Value("Burst", FireMode::Burst);
    type.Value("FullAuto", FireMode::FullAuto);
    type.Value("All", FireMode::All);
}

}  // namespace hg
