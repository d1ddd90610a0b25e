/*
 * Lists the fields of the arms table for the type system, finds the table among the resources, and
 * looks up one set of arms in it.
 */
#include "framework/equipment/arms/FirstPersonArms.h"

#include "engine/data/Type.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"

namespace hg {

void FirstPersonArmsData::Describe(Type<FirstPersonArmsData>& type) {
    type.Field("LeftArm", &FirstPersonArmsData::LeftArm);
    type.Field("RightArm", &FirstPersonArmsData::RightArm);
    type.Field("AccesoryModel", &FirstPersonArmsData::AccesoryModel);
}

void FirstPersonArms::Describe(Type<FirstPersonArms>& type) {
    type.Field("m_FirstPersonArms", &FirstPersonArms::m_FirstPersonArms);
}

Ref<FirstPersonArms> FirstPersonArms::Default() {
    if (!m_Default)
        m_Default = Resources::FindFirst<FirstPersonArms>();
    return m_Default;
}

const FirstPersonArmsData& FirstPersonArms::GetFirstPersonArms(int index) const {
    // With three sets, index 7 gives set 2 and -1 gives set 0. An empty table has no valid
    // position, so `at` throws.
    return m_FirstPersonArms.at(static_cast<std::size_t>(Clamp(index, 0, GetFirstPersonArmsCount() - 1)));
}

}  // namespace hg
