#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Asset.h"

#include <vector>

namespace hg {

class SceneObject;
class SkinnedMeshRenderer;

/// One look of the arms. The renderers belong to a model, and lend their meshes and materials.
struct FirstPersonArmsData {
    static void Describe(Type<FirstPersonArmsData>& type);

    Ref<SkinnedMeshRenderer> LeftArm;
    Ref<SkinnedMeshRenderer> RightArm;
    Ref<SceneObject> AccesoryModel;  ///< A template to wear, or empty.
};

/// The table of arm sets.
class FirstPersonArms final : public Asset {
public:
    static void Describe(Type<FirstPersonArms>& type);

    /// Empty when the game has no such table.
    static Ref<FirstPersonArms> Default();

    /// An index out of range means the nearest end. It throws when there is no set at all.
    const FirstPersonArmsData& GetFirstPersonArms(int index) const;
    int GetFirstPersonArmsCount() const { return static_cast<int>(m_FirstPersonArms.size()); }

private:
    static inline Ref<FirstPersonArms> m_Default;

    std::vector<FirstPersonArmsData> m_FirstPersonArms;
};

}  // namespace hg
