/*
 * Lets data set the walker's measures by name; their ranges are checked in BakeMesh and not here.
 */
#include "engine/navigation/bake/BakeSettings.h"

#include "engine/data/Type.h"

namespace hg {

void BakeSettings::Describe(Type<BakeSettings>& type) {
    type.Field("AgentRadius", &BakeSettings::AgentRadius);
    type.Field("AgentHeight", &BakeSettings::AgentHeight);
    type.Field("MaxSlope", &BakeSettings::MaxSlope);
    type.Field("StepHeight", &BakeSettings::StepHeight);
    type.Field("CellSize", &BakeSettings::CellSize);
}

}  // namespace hg
