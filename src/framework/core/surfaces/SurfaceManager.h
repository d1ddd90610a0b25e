#pragma once

#include "engine/physics/Hit.h"
#include "framework/core/game/Singleton.h"
#include "framework/core/surfaces/SurfaceInfo.h"
#include "framework/core/surfaces/TerrainInfo.h"

#include <map>

namespace hg {

/// Knows what things are made of, and plays the sound and the particles of a step, a shot or a blow on them.
/// Every effect is made in advance, in pools of the scene's `PoolingManager`. In a scene without a manager, nothing
/// has a surface and nothing plays.
class SurfaceManager final : public Singleton<SurfaceManager> {
public:
    static void Describe(Type<SurfaceManager>& type);

    /// At the hit point, facing along the normal.
    static void SpawnEffect(const Hit& hitInfo, SurfaceEffects effectType, float audioVolume);
    static void SpawnEffect(const Hit& hitInfo, SurfaceEffects effectType, float audioVolume, Vector3 position,
                            Quaternion rotation);
    static void SpawnEffect(int surfaceId, SurfaceEffects effectType, float audioVolume, Vector3 position,
                            Quaternion rotation);

    /// By the object's tag, else by its `SurfaceIdentity`, else by the texture at the point, else the default.
    static Ref<SurfaceInfo> GetSurfaceInfo(const Hit& hitInfo);

    /// The ids count the surfaces in the order of their paths. Empty for any other.
    Ref<SurfaceInfo> GetSurfaceWithId(int surfaceId) const;

private:
    void OnCreate() override;
    void CacheTerrains();
    void CreatePools(const SurfaceInfo& surface);
    void Spawn(const Ref<SurfaceInfo>& surface, SurfaceEffects effectType, float audioVolume, Vector3 position,
               Quaternion rotation);

    template <class Predicate>
    Ref<SurfaceInfo> FirstSurface(const Predicate& matches) const;
    Ref<SurfaceInfo> SurfaceOfObject(const SceneObject& object) const;
    Ref<SurfaceInfo> SurfaceOfTexture(const Ref<Texture>& texture) const;
    Ref<Texture> TextureAt(const Hit& hitInfo) const;

    bool m_SpatializeAudio = false;  ///< Whether effects are heard from where they play, or the same everywhere.
    Ref<SurfaceInfo> m_DefaultSurface;
    std::string m_SurfacesPath = "Surfaces/";
    std::vector<std::unique_ptr<SurfaceInfo>> m_Surfaces;
    std::map<std::uint64_t, TerrainInfo> m_SceneTerrains;  ///< By the instance number of the collider.
    std::string m_LastEffect;                              ///< Such as "Wood_BulletHit", for scripts to see.
};

}  // namespace hg
