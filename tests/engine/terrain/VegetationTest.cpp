/*
 * Checks how plants are scattered, drawn and made solid. WriteKinds writes the plant data,
 * Resources or a loaded scene turns it into plants, and the tests then look at positions, rays or
 * the number of triangles drawn. Forest puts the terrain's corner at (-20, 0, -20), so a plant at
 * [20, 30] in the data stands at (0, 0, 10) in the world. The data must be written before it is
 * loaded.
 */
#include "engine/terrain/Vegetation.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneBuilder.h"
#include "support/WindowTest.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr std::string_view Forest = R"({"name": "Forest", "position": [-20, 0, -20], "components": {
    "Vegetation": {"Data": "plants.json"}, "TrunkCollider": {"Data": "plants.json"}}})";

/// Plants on level ground of 100 by 100 m.
class Planted : public WindowTest {
protected:
    Planted() { WriteData("ground.json", R"({"type": "TerrainData"})"); }

    void WriteKinds(std::string_view kinds) const {
        // Doubled braces come out as single ones, and the lone pair takes the kinds.
        WriteData("plants.json",
                  fmt::format(R"({{"type": "VegetationData", "Terrain": "ground.json", "Kinds": [{}]}})", kinds));
    }

    static std::vector<Plant> PlantsOf(std::size_t kind) {
        return Resources::Load<VegetationData>("plants.json")->Plants(kind).All();
    }

    // Needs a scene with a camera object called Eye. Only its position is set, so it keeps the
    // direction it had.
    static int TrianglesSeenFrom(Vector3 eye) {
        At("Eye").GetTransform().SetPosition(eye);
        Graphics::Draw();
        return Graphics::Statistics().Triangles;
    }
};

TEST_F(Planted, ScatteringFollowsItsRulesAndIsTheSameInEveryRun) {
    const TemporaryFolder maps;
    const Color32 none{255, 0, 0};
    // Only the second pixel of the top row has any green. The red of the others must not count,
    // since the kind reads the Green channel.
    Picture{2, 2, {none, {0, 255, 0}, none, none}}.WritePng(maps.Path() / "map.png");
    const auto start = [&] {
        Restart();
        // The map folder has to be added again after each restart.
        DataFiles::AddFolder(maps.Path());
    };
    WriteKinds(R"({"Model": "models/forest/pine.glb", "Density": 0.02, "Spacing": 4, "TrunkRadius": 0.3},
                  {"Model": "models/forest/fern.glb", "Density": 0.4, "DensityMap": "map.png", "Channel": "Green"})");
    start();
    const std::vector<Plant> trees = PlantsOf(0);
    const std::vector<Plant> ferns = PlantsOf(1);

    EXPECT_GT(trees.size(), 100U);
    for (const Plant& tree : trees) {
        const auto isNear = [&](const Plant& other) { return Distance(tree.Position, other.Position) < 4.0f; };
        // The one tree found within 4 m is the tree itself.
        ASSERT_EQ(std::ranges::count_if(trees, isNear), 1);
    }
    // One quarter of 10,000 square metres at 0.4 ferns each gives 1000.
    EXPECT_NEAR(static_cast<double>(ferns.size()), 1000.0, 100.0);
    for (const Plant& fern : ferns)
        ASSERT_GE(std::min(fern.Position.x, fern.Position.z), 50.0f) << "the picture's top right is +X and +Z";

    start();
    // Neither the state of the shared random numbers nor the quality level may change where plants
    // stand.
    Random::Seed(77);
    Quality::SetLevel(0);
    EXPECT_TRUE(PlantsOf(0) == trees && PlantsOf(1) == ferns);
}

TEST_F(Planted, TrunksStopRaysAndAreSeenInASceneThatIsOnlyBuilt) {
    WriteKinds(R"({"Model": "models/forest/pine.glb", "Positions": [[20, 30]], "Scale": 2, "TrunkRadius": 0.25},
                  {"Model": "models/forest/fern.glb", "Density": 1})");
    WriteData("forest.json", fmt::format(R"({{"children": [{}]}})", Forest));
    SceneBuilder builder;
    const SceneObject& built = builder.BuildTemplate("forest.json");
    // The template is built and its fields are read, but it is never loaded as a scene. The trunks
    // must give their triangles even then.
    builder.ReadFields();
    std::vector<Vector3> corners;
    built.GetInChildren<Collider>()->AppendTriangles(corners);
    EXPECT_FALSE(corners.empty());

    LoadScene(Forest);
    const std::optional<Hit> side = Physics::CastRay({{0.1f, 1, 0}, Axis::Forward}, 50.0f);
    const std::optional<Hit> top = Physics::CastRay({{0.1f, 20, 10}, Axis::Down}, 50.0f);
    ASSERT_TRUE(side && top);
    // The trunk's axis is 10 m away, and its radius of 0.25 doubles with the scale, which leaves
    // 9.5.
    EXPECT_NEAR(side->Distance, 9.5f, 0.1f);
    EXPECT_NEAR(top->Point.y, 8.0f, 0.01f);
}

TEST_F(Planted, ATreeIsSimplerFromAfarAndGoneInTheFogOrBehind) {
    WriteKinds(R"({"Model": "models/forest/pine.glb", "Positions": [[20, 20]], "TrunkRadius": 0.25})");
    LoadScene(fmt::format(R"({}, {{"name": "Eye", "components": {{"Camera": {{}},
        "SceneAtmosphere": {{"HasFog": true, "FogEnd": 50}}}}}})",
                          Forest));
    // The camera looks along +Z and the tree stands at the origin, so from z = 20 it is behind.
    // This count is what gets drawn without the tree.
    const int behind = TrianglesSeenFrom({0, 2, 20});
    const int far = TrianglesSeenFrom({0, 2, -30});
    EXPECT_GT(far, behind);
    // From 20 m the tree must take far more triangles than from 30 m.
    EXPECT_GT(TrianglesSeenFrom({0, 2, -20}), far * 4);
    // At 60 m the tree is past the end of the fog at 50 and must not be drawn.
    EXPECT_EQ(TrianglesSeenFrom({0, 2, -60}), behind);
}

TEST_F(Planted, LowQualityThinsOutOnlyWhatIsNotSolid) {
    for (const float trunk : {0.0f, 0.2f}) {
        Restart();
        WriteKinds(fmt::format(R"({{"Model": "models/forest/fern.glb", "Density": 0.1, "TrunkRadius": {}}})", trunk));
        LoadScene(fmt::format(R"({}, {{"name": "Eye", "components": {{"Camera": {{}}}}}})", Forest));
        Quality::SetLevel(2);
        const int high = TrianglesSeenFrom({0, 2, 0});
        Quality::SetLevel(0);
        // Kinds with a trunk keep their full number at low quality, because thinning them out
        // would leave colliders with nothing to see. The others drop to about 0.45.
        EXPECT_NEAR(static_cast<double>(TrianglesSeenFrom({0, 2, 0})) / high, trunk > 0.0f ? 1.0 : 0.45, 0.1);
    }
}

/// A box of 6 by 0.1 by 6 m with its middle at the point, with more fields for its object, its collider and its
/// other components.
std::string Slab(std::string_view name, Vector3 middle, std::string_view object = "", std::string_view collider = "",
                 std::string_view others = "") {
    return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}]{}, "components": {{
        "BoxCollider": {{"Size": [6, 0.1, 6]{}}}{}}}}})",
                       name, middle.x, middle.y, middle.z, object, collider, others);
}

TEST_F(Planted, NoGrassGrowsWhereFixedSceneryCoversTheGround) {
    // The terrain's corner is at (-20, 0, -20); the tree stands in the middle of the floor.
    WriteKinds(R"({"Model": "models/forest/pine.glb", "Positions": [[30, 30]], "TrunkRadius": 0.25},
                  {"Model": "models/forest/fern.glb", "Density": 2})");
    const std::string floor = Slab("Floor", {10, 0.05f, 10});
    // Floor and Roof should clear the ferns below them. HighRoof is too far up, Trigger is not
    // solid, Crate has a rigid body, Sunk has its top at -0.35 under the ground, and Reeds are on
    // the Water layer.
    LoadScene(fmt::format("{}, {}, {}, {}, {}, {}, {}, {}", Forest, floor, Slab("Roof", {30, 4.5f, 10}),
                          Slab("HighRoof", {50, 5.5f, 10}),
                          Slab("Trigger", {10, 0.05f, 30}, "", R"(, "IsTrigger": true)"),
                          Slab("Crate", {30, 0.05f, 30}, "", "", R"(, "RigidBody": {"IsKinematic": true})"),
                          Slab("Sunk", {50, -0.4f, 30}), Slab("Reeds", {10, 0.05f, 50}, R"(, "layer": "Water")")));

    const Vegetation& shown = At<Vegetation>("Forest");
    const auto fernsUnder = [&](std::string_view name, const PlantGrid& ferns) {
        // Plant positions count from the terrain's corner, so the world position is moved by 20 on
        // both axes.
        const Vector3 middle = At(name).GetTransform().Position() + Vector3(20, 0, 20);
        return std::ranges::count_if(ferns.All(), [&](const Plant& fern) {
            // Stays 0.1 m inside the slab's half width of 3. At density 2 these 5.8 by 5.8 m hold
            // about 67 ferns, so the limit of 30 below leaves room for chance.
            return std::abs(fern.Position.x - middle.x) < 2.9f && std::abs(fern.Position.z - middle.z) < 2.9f;
        });
    };
    for (const std::string_view covered : {"Floor", "Roof"})
        EXPECT_EQ(fernsUnder(covered, shown.Plants(1)), 0) << covered;
    for (const std::string_view open : {"HighRoof", "Trigger", "Crate", "Sunk", "Reeds"})
        EXPECT_GT(fernsUnder(open, shown.Plants(1)), 30) << open;
    EXPECT_EQ(shown.Plants(0).All().size(), 1U) << "a tree keeps its place";
    EXPECT_GT(fernsUnder("Floor", shown.Data()->Plants(1)), 30) << "the data itself is left as it was";

    // What is drawn is what grows.
    const auto trianglesOverFloor = [&](std::string_view scenery) {
        // The slab gets nothing but a collider, so a lower count comes from missing ferns and not
        // from the slab.
        LoadScene(fmt::format(R"({}{}, {{"name": "Eye", "components": {{"Camera": {{}}}}}})", Forest, scenery));
        // Must come before TrianglesSeenFrom, which moves the camera and draws at once. From 1.5 m
        // up, a view 30 degrees downwards meets the ground about 2.6 m ahead, just before the
        // floor begins at z = 7.
        At("Eye").GetTransform().SetEulerAngles({30, 0, 0});
        return TrianglesSeenFrom({10, 1.5f, 4});
    };
    EXPECT_LT(trianglesOverFloor(", " + floor), trianglesOverFloor(""));
}

}  // namespace
}  // namespace hg
