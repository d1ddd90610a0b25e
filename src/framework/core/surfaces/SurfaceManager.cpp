/*
 * Finds out which surface was hit and plays the pooled effect that belongs to it. On creation it
 * clones the surfaces, maps the terrains of the scene and makes one pool for each pair of surface
 * and effect kind. Later, SpawnEffect resolves a hit or an id to one of those clones, and Spawn
 * finds the pool by rebuilding the id that CreatePools gave it. The clones in m_Surfaces must
 * therefore stay the same, and in the same order, for as long as the pools and the surface ids are
 * in use.
 */
#include "framework/core/surfaces/SurfaceManager.h"

#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/core/pooling/PoolingManager.h"
#include "framework/core/surfaces/SurfaceEffect.h"

#include <fmt/format.h>

namespace hg {
namespace {

constexpr float EffectSeconds = 5.0f;

struct PooledEffect {
    SurfaceEffects Type;
    std::string_view Name;
    SurfaceInfo::EffectPair SurfaceInfo::* Pair;
    int PoolSize;
};

// CreatePools and Spawn both read this table, so a kind without a row has no pool and is dropped
// by Spawn, as Hit is. The sizes come to 175 for each surface: five times 25, plus 50.
constexpr std::array<PooledEffect, 6> PooledEffects = {{
    {SurfaceEffects::SoftFootstep, "SoftFootstep", &SurfaceInfo::SoftFootstepEffect, 25},
    {SurfaceEffects::HardFootstep, "HardFootstep", &SurfaceInfo::HardFootstepEffect, 25},
    {SurfaceEffects::FallImpact, "FallImpact", &SurfaceInfo::FallImpactEffect, 25},
    {SurfaceEffects::BulletHit, "BulletHit", &SurfaceInfo::BulletHitEffect, 50},
    {SurfaceEffects::Slash, "Slash", &SurfaceInfo::SlashEffect, 25},
    {SurfaceEffects::Stab, "Stab", &SurfaceInfo::StabEffect, 25},
}};

/// Written on the stack, so that a footstep allocates nothing.
class PoolId {
public:
    // A surface with instance number 12 and the effect "Stab" give "12Stab". Both the making and
    // the finding of a pool go through here, so the two ids cannot drift apart.
    PoolId(const SurfaceInfo& surface, const PooledEffect& effect) {
        fmt::format_to(fmt::appender(m_text), "{}{}", surface.InstanceNumber(), effect.Name);
    }

    // The view points into this object's own buffer and must not outlive it.
    std::string_view Text() const { return {m_text.data(), m_text.size()}; }

private:
    fmt::memory_buffer m_text;
};

// Gives the main texture of the material that was hit, or nothing when there is no renderer,
// material or texture, in which case GetSurfaceInfo settles for the default surface.
Ref<Texture> MeshTextureAt(const Hit& hitInfo) {
    const Ref<Renderer> renderer = hitInfo.Collider->Object().Get<Renderer>();
    const Ref<Material> first = renderer ? renderer->GetMaterial() : nullptr;
    if (!first || !first->MainTexture)
        return nullptr;

    const auto* collider = dynamic_cast<const MeshCollider*>(&*hitInfo.Collider);
    // Without a triangle mesh to look into, the first material stands for the whole object.
    if (!collider || collider->IsConvex())
        return first->MainTexture;

    // The sub-mesh that holds the triangle has the same index as its material. On an object with a
    // wood and a metal part, a triangle in sub-mesh 1 gives the texture of material 1.
    const int subMesh = collider->GetMesh()->SubMeshOfTriangle(hitInfo.TriangleIndex);
    const Ref<Material> material = subMesh >= 0 ? renderer->GetMaterial(subMesh) : nullptr;
    return material ? material->MainTexture : nullptr;
}

}  // namespace

void SurfaceManager::Describe(Type<SurfaceManager>& type) {
    type.Field("m_SpatializeAudio", &SurfaceManager::m_SpatializeAudio);
    type.Field("m_DefaultSurface", &SurfaceManager::m_DefaultSurface);
    type.Field("m_SurfacesPath", &SurfaceManager::m_SurfacesPath);
    type.State("LastEffect", &SurfaceManager::m_LastEffect);
}

void SurfaceManager::SpawnEffect(const Hit& hitInfo, SurfaceEffects effectType, float audioVolume) {
    SpawnEffect(hitInfo, effectType, audioVolume, hitInfo.Point, LookRotation(hitInfo.Normal));
}

void SurfaceManager::SpawnEffect(const Hit& hitInfo, SurfaceEffects effectType, float audioVolume, Vector3 position,
                                 Quaternion rotation) {
    if (const Ref<SurfaceManager> manager = Instance())
        manager->Spawn(GetSurfaceInfo(hitInfo), effectType, audioVolume, position, rotation);
}

void SurfaceManager::SpawnEffect(int surfaceId, SurfaceEffects effectType, float audioVolume, Vector3 position,
                                 Quaternion rotation) {
    if (const Ref<SurfaceManager> manager = Instance())
        manager->Spawn(manager->GetSurfaceWithId(surfaceId), effectType, audioVolume, position, rotation);
}

Ref<SurfaceInfo> SurfaceManager::GetSurfaceInfo(const Hit& hitInfo) {
    const Ref<SurfaceManager> manager = Instance();
    // The lookups below use the collider without checking it, so a hit without one has to stop
    // here. With no surfaces loaded even the default is withheld, as no pool was made for it.
    if (!manager || manager->m_Surfaces.empty() || !hitInfo.Collider)
        return nullptr;
    if (const Ref<SurfaceInfo> surface = manager->SurfaceOfObject(hitInfo.Collider->Object()))
        return surface;
    const Ref<SurfaceInfo> surface = manager->SurfaceOfTexture(manager->TextureAt(hitInfo));
    return surface ? surface : manager->m_DefaultSurface;
}

Ref<SurfaceInfo> SurfaceManager::GetSurfaceWithId(int surfaceId) const {
    return Extensions::IndexIsValid(m_Surfaces, surfaceId) ? m_Surfaces.at(surfaceId).get() : nullptr;
}

void SurfaceManager::OnCreate() {
    // The order of insertion fixes the ids that GetSurfaceWithId takes, so the list must not be
    // sorted or thinned out later.
    for (const Ref<SurfaceInfo>& asset : Resources::LoadAll<SurfaceInfo>(m_SurfacesPath))
        m_Surfaces.push_back(asset->Clone());

    // The direct call covers the terrains that are already there, the listener those of scenes
    // loaded later.
    CacheTerrains();
    Scenes::Loaded().AddListener({this, &SurfaceManager::CacheTerrains});

    for (const std::unique_ptr<SurfaceInfo>& surface : m_Surfaces) {
        CreatePools(*surface);
        // The default is swapped for the clone of the same name, so that Spawn builds its pool id
        // from the very surface that CreatePools used. A default that is not among the loaded
        // surfaces stays as it is and has no pool.
        if (m_DefaultSurface && m_DefaultSurface->Name() == surface->Name())
            m_DefaultSurface = *surface;
    }
}

void SurfaceManager::CacheTerrains() {
    // Entries of an earlier scene would otherwise linger under colliders that may be gone.
    m_SceneTerrains.clear();
    for (const Ref<Terrain>& terrain : Find::All<Terrain>()) {
        const Ref<TerrainCollider> collider = terrain->Object().Get<TerrainCollider>();
        // TerrainInfo reads the data as it is constructed, so a terrain without any must be left
        // out. The key is the collider because that is what a hit carries.
        if (collider && terrain->GetData())
            m_SceneTerrains.emplace(collider->InstanceNumber(), *terrain);
    }
}

void SurfaceManager::CreatePools(const SurfaceInfo& surface) {
    for (const PooledEffect& effect : PooledEffects) {
        const SurfaceInfo::EffectPair& pair = surface.*effect.Pair;
        SceneObject& original = Objects::Create(fmt::format("{}_{}", surface.Name(), effect.Name));
        // Init comes before CreatePool, so that the pool is made from an object that already has
        // its sound source and particles.
        original.Add<SurfaceEffect>().Init(pair.AudioEffect, pair.VisualEffect, m_SpatializeAudio);

        // The PoolId is a temporary that ends with this statement, so its text is copied into a
        // string first.
        const std::string poolId(PoolId(surface, effect).Text());
        PoolingManager::Instance()->CreatePool(original, effect.PoolSize, effect.PoolSize, true, poolId, EffectSeconds);
        // The original has served its purpose once the pool exists. Destroying it sooner would
        // leave CreatePool nothing to work from.
        original.DestroyNow();
    }
}

void SurfaceManager::Spawn(const Ref<SurfaceInfo>& surface, SurfaceEffects effectType, float audioVolume,
                           Vector3 position, Quaternion rotation) {
    const auto effect = std::ranges::find(PooledEffects, effectType, &PooledEffect::Type);
    // An unknown surface and a kind without a pool both end quietly here, so callers may pass on
    // whatever the lookup gave them.
    if (!surface || effect == PooledEffects.end())
        return;
    const PoolId poolId(*surface, *effect);
    const Ref<PoolableObject> object = PoolingManager::Instance()->GetObject(poolId.Text(), position, rotation);
    if (!object)
        return;
    object->Object().Get<SurfaceEffect>()->Play(audioVolume);
    m_LastEffect = object->Object().Name();
}

// Goes through the surfaces in the order of their ids, so when two of them share a tag or a
// texture, the one with the lower id wins.
template <class Predicate>
Ref<SurfaceInfo> SurfaceManager::FirstSurface(const Predicate& matches) const {
    for (const std::unique_ptr<SurfaceInfo>& surface : m_Surfaces) {
        if (matches(*surface))
            return *surface;
    }
    return nullptr;
}

Ref<SurfaceInfo> SurfaceManager::SurfaceOfObject(const SceneObject& object) const {
    if (const auto tagged = FirstSurface([&](const SurfaceInfo& surface) { return surface.HasTag(object.Tag()); }))
        return tagged;
    const Ref<SurfaceIdentity> identity = object.Get<SurfaceIdentity>();
    if (!identity || !identity->Surface())
        return nullptr;
    // Compared by name, since the identity may refer to the asset while the pools belong to its
    // clone. If no loaded surface has that name, the result is empty and GetSurfaceInfo goes on to
    // the texture.
    return FirstSurface([&](const SurfaceInfo& surface) { return surface.Name() == identity->Surface()->Name(); });
}

Ref<SurfaceInfo> SurfaceManager::SurfaceOfTexture(const Ref<Texture>& texture) const {
    return texture ? FirstSurface([&](const SurfaceInfo& surface) { return surface.HasTexture(*texture); }) : nullptr;
}

Ref<Texture> SurfaceManager::TextureAt(const Hit& hitInfo) const {
    const auto terrain = m_SceneTerrains.find(hitInfo.Collider->InstanceNumber());
    // A collider that is not in the terrain map is treated as an ordinary mesh.
    return terrain == m_SceneTerrains.end() ? MeshTextureAt(hitInfo) : terrain->second.TextureAt(hitInfo.Point);
}

}  // namespace hg
