#pragma once

#include "engine/base/Vector.h"
#include "engine/navigation/bake/BakeSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>
#include <vector>

namespace hg {

class Collider;
class SceneObject;
struct BakedMesh;

/// Gives its scene a navigation mesh, made from the colliders of the whole scene. Only one can run at a time.
class NavigationSurface final : public Component {
public:
    static void Describe(Type<NavigationSurface>& type);

    NavigationSurface();
    ~NavigationSurface() override;

    /// Whether a body, an agent, an obstacle or a character on the object or above it can move it, so that it is no
    /// fixed scenery.
    static bool CanMove(const SceneObject& object);

    const BakeSettings& Settings() const { return m_settings; }

    /// Where the build puts the baked mesh. Without a file it is baked when first enabled, which suits small scenes.
    const std::string& File() const { return m_file; }

    /// The triangles of those of `colliders` that are fixed scenery, active or not.
    std::vector<Vector3> GatherTriangles(const std::vector<Ref<Collider>>& colliders) const;

    /// The height of the scenery under a point that is less than half an agent's height off the ground.
    std::optional<float> GroundHeight(Vector3 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFile(std::string file);
    bool IsScenery(const Collider& collider) const;

    BakeSettings m_settings;
    LayerMask m_layers = LayerMask::Everything();
    std::string m_file;
    Ref<BakedMesh> m_mesh;
    std::unique_ptr<BakedMesh> m_ownMesh;  ///< Only without a file.
};

}  // namespace hg
