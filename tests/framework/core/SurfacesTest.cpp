/*
 * Casts rays down onto boxes, a mesh and a terrain and checks which surface is found, then spawns
 * effects at such hits. LoadWith sets up the services that each scene needs, with Soil as the
 * fallback surface. Surface lookup goes from the hit to a name, while effects take the hit, a kind
 * and a volume and come out of a pool. The expected names depend on the shipped surface, model and
 * terrain data.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "framework/core/surfaces/SurfaceEffect.h"
#include "framework/core/surfaces/SurfaceManager.h"
#include "support/GameTest.h"
#include "support/Near.h"

#include <set>

namespace hg {
namespace {

class SurfacesTest : public GameTest {
protected:
    // The flag is formatted as true or false, which is valid JSON as it stands. The objects are
    // inserted unchanged, so callers write their braces singly unless they format the text
    // themselves.
    void LoadWith(std::string_view objects, bool spatialized = true) const {
        LoadScene(fmt::format(R"({{"name": "Services", "components": {{"PoolingManager": {{}},
            "SurfaceManager": {{"m_SpatializeAudio": {}, "m_DefaultSurface": "Surfaces/Soil.json"}}}}}}, {})",
                              spatialized, objects));
    }

    // The ray covers heights from 30 down to -30. If it meets nothing, value() throws and the test
    // fails there.
    static Hit HitBelow(float x, float z) { return Physics::CastRay({{x, 30, z}, -Axis::Up}, 60.0f).value(); }
    static std::string_view SurfaceAt(float x, float z) {
        return SurfaceManager::GetSurfaceInfo(HitBelow(x, z))->Name();
    }
};

TEST_F(SurfacesTest, ATagComesBeforeAnIdentityAndThatBeforeATexture) {
    WriteData("planks.json", R"({"type": "Material", "MainTexture": "textures/materials/weathered_wood.jpg"})");
    WriteData("unknown.json", R"({"type": "Material", "MainTexture": "textures/effects/puff.png"})");
    WriteData("Glass.json", R"({"type": "SurfaceInfo"})");
    // Each row takes away the strongest clue of the row before. The tag "Other" names no surface,
    // so the identity decides. Glass is passed over as an identity, which leaves the texture, and
    // a texture that no surface lists leaves the default, Soil.
    const struct {
        std::string_view Tag, Identity, Material, Expected;
    } cases[] = {
        {"Metal", "Surfaces/Flesh", "planks", "Metal"},
        {"Other", "Surfaces/Flesh", "planks", "Flesh"},
        {"Other", "Glass", "planks", "Wood"},
        {"Other", "Glass", "unknown", "Soil"},
    };
    for (const auto& [tag, identity, material, expected] : cases) {
        LoadWith(fmt::format(R"({{"name": "Box", "tag": "{}", "components": {{"BoxCollider": {{}},
            "SurfaceIdentity": {{"m_Surface": "{}.json"}}, "MeshRenderer": {{"Materials": ["{}.json"]}}}}}})",
                             tag, identity, material));
        EXPECT_EQ(SurfaceAt(0, 0), expected);
    }
}

TEST_F(SurfacesTest, AMeshGoesByTheTriangleThatWasHitUnlessItIsConvex) {
    const auto surfacesOfHut = [this](bool isConvex) {
        // The hut's own collision object is switched off so that the rays meet the mesh collider
        // added here. Only its Convex flag differs between the two calls.
        LoadWith(fmt::format(R"({{"name": "Hut", "template": "models/buildings/hut.glb", "overrides": {{
            "Collision": {{"active": false}},
            "Hut": {{"components": {{"MeshCollider": {{"Mesh": "models/buildings/hut.glb#Hut", "Convex": {}}}}}}}}}}})",
                             isConvex));
        std::set<std::string> names;
        // About thirty rays in a line across the hut, placed so that they cross both roof and
        // chimney.
        for (float x = -1.5f; x < 1.5f; x += 0.1f)
            names.emplace(SurfaceAt(x, -1.6f));
        return names;
    };
    EXPECT_THAT(surfacesOfHut(false), testing::IsSupersetOf({"Metal", "Concrete"})) << "the roof and the chimney";
    // A convex hull no longer has the mesh's triangles, so a hit can't be traced to one material
    // and the whole hut gives a single surface.
    EXPECT_THAT(surfacesOfHut(true), testing::ElementsAre("Wood"));
}

TEST_F(SurfacesTest, ATerrainGoesByItsStrongestLayer) {
    LoadWith(R"({"name": "Ground", "position": [-48, 0, 100], "components": {
        "Terrain": {"Data": "terrain/clearing/ground.json"},
        "TerrainCollider": {"Data": "terrain/clearing/ground.json"}}})");
    const TerrainData& data = *At<TerrainCollider>("Ground").GetData();
    const float step = data.Size().x / static_cast<float>(data.PaintResolution());
    // Listed by layer index, so the order must follow the layers in the terrain's data. Two layers
    // share Soil.
    const std::array surfaceOfLayer = {"Soil", "Grass", "Soil", "Concrete"};

    std::set<std::string> found;
    for (int i = 0; i < data.PaintResolution(); ++i) {
        // Half the column makes a slanting line over the map, which meets more layers than a
        // single row would.
        const int row = i / 2;
        const TerrainData::LayerWeights weights = data.WeightsAt(i, row);
        // With weights that add up to 1, a layer above a half is surely the strongest. Cells
        // without one are skipped, as the answer near a tie could go either way.
        const auto layer = std::ranges::find_if(weights, [](float weight) { return weight > 0.5f; });
        if (layer == weights.end())
            continue;
        // The half aims at the middle of the cell, and the ground's position is added to get world
        // coordinates. Cell (10, 5) lies at x = -48 + 10.5 * step and z = 100 + 5.5 * step.
        const Vector2 place = Vector2(-48, 100) + (Vector2(i, row) + 0.5f) * step;
        EXPECT_EQ(SurfaceAt(place.x, place.y), surfaceOfLayer.at(layer - weights.begin()));
        found.emplace(SurfaceAt(place.x, place.y));
    }
    // Guards against a loop that skipped every cell or met one surface only, which would prove
    // little.
    EXPECT_GT(found.size(), 1u);
}

TEST_F(SurfacesTest, AnEffectPlaysAtTheHitAndItsPoolNeverGrows) {
    LoadWith(R"({"name": "Box", "tag": "Metal", "components": {"BoxCollider": {}}})");
    const Hit hit = HitBelow(0.2f, 0);
    SurfaceManager::SpawnEffect(hit, SurfaceEffects::Hit, 1.0f);
    // Neither this call, with the number 99 for a surface, nor the one before may spawn anything.
    // This has to be checked before the first real effect exists.
    SurfaceManager::SpawnEffect(99, SurfaceEffects::Stab, 1.0f, {}, {});
    EXPECT_FALSE(Find::First<SurfaceEffect>());

    SurfaceManager::SpawnEffect(hit, SurfaceEffects::BulletHit, 1.0f);
    RunFrames();
    const SceneObject& effect = Find::First<SurfaceEffect>()->Object();
    EXPECT_EQ(effect.Name(), "Metal_BulletHit");
    EXPECT_TRUE(Near(effect.GetTransform().Position(), hit.Point));
    // The effect faces along the surface normal, which is up on top of the box.
    EXPECT_TRUE(Near(effect.GetTransform().Forward(), Axis::Up));
    EXPECT_TRUE(effect.Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(effect.Get<AudioSource>()->SpatialBlend(), 1.0f);
    EXPECT_GT(effect.GetInChildren<ParticleSystem>()->ParticleCount(), 0);

    for (int shot = 0; shot < 60; ++shot)
        SurfaceManager::SpawnEffect(hit, SurfaceEffects::BulletHit, 1.0f);
    // With the first one, 61 effects were asked for, so 11 requests had to reuse one that was
    // still playing.
    EXPECT_EQ(Find::All<SurfaceEffect>().size(), 50u);
    RunSeconds(7.0f);
    EXPECT_FALSE(Find::First<SurfaceEffect>());
}

TEST_F(SurfacesTest, EffectsThatAreNotSpatialisedSoundTheSameEverywhere) {
    LoadWith(R"({"name": "Box", "tag": "Metal", "components": {"BoxCollider": {}}})", false);
    SurfaceManager::SpawnEffect(HitBelow(0.2f, 0), SurfaceEffects::BulletHit, 1.0f);
    EXPECT_EQ(Find::First<SurfaceEffect>()->Object().Get<AudioSource>()->SpatialBlend(), 0.0f);
}

}  // namespace
}  // namespace hg
