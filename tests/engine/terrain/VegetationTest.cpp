#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/terrain/VegetationData.h"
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
        WriteData("plants.json",
                  fmt::format(R"({{"type": "VegetationData", "Terrain": "ground.json", "Kinds": [{}]}})", kinds));
    }

    static std::vector<Plant> PlantsOf(std::size_t kind) {
        return Resources::Load<VegetationData>("plants.json")->Plants(kind).All();
    }

    static int TrianglesSeenFrom(Vector3 eye) {
        At("Eye").GetTransform().SetPosition(eye);
        Graphics::Draw();
        return Graphics::Statistics().Triangles;
    }
};

TEST_F(Planted, ScatteringFollowsItsRulesAndIsTheSameInEveryRun) {
    const TemporaryFolder maps;
    const Color32 none{255, 0, 0};
    Picture{2, 2, {none, {0, 255, 0}, none, none}}.WritePng(maps.Path() / "map.png");
    const auto start = [&] {
        Restart();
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
        ASSERT_EQ(std::ranges::count_if(trees, isNear), 1);
    }
    EXPECT_NEAR(static_cast<double>(ferns.size()), 1000.0, 100.0);
    for (const Plant& fern : ferns)
        ASSERT_GE(std::min(fern.Position.x, fern.Position.z), 50.0f) << "the picture's top right is +X and +Z";

    start();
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
    builder.ReadFields();
    std::vector<Vector3> corners;
    built.GetInChildren<Collider>()->AppendTriangles(corners);
    EXPECT_FALSE(corners.empty());

    LoadScene(Forest);
    const std::optional<Hit> side = Physics::CastRay({{0.1f, 1, 0}, Axis::Forward}, 50.0f);
    const std::optional<Hit> top = Physics::CastRay({{0.1f, 20, 10}, Axis::Down}, 50.0f);
    ASSERT_TRUE(side && top);
    EXPECT_NEAR(side->Distance, 9.5f, 0.1f);
    EXPECT_NEAR(top->Point.y, 8.0f, 0.01f);
}

TEST_F(Planted, ATreeIsSimplerFromAfarAndGoneInTheFogOrBehind) {
    WriteKinds(R"({"Model": "models/forest/pine.glb", "Positions": [[20, 20]], "TrunkRadius": 0.25})");
    LoadScene(fmt::format(R"({}, {{"name": "Eye", "components": {{"Camera": {{}},
        "SceneAtmosphere": {{"HasFog": true, "FogEnd": 50}}}}}})",
                          Forest));
    const int behind = TrianglesSeenFrom({0, 2, 20});
    const int far = TrianglesSeenFrom({0, 2, -30});
    EXPECT_GT(far, behind);
    EXPECT_GT(TrianglesSeenFrom({0, 2, -20}), far * 4);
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
        EXPECT_NEAR(static_cast<double>(TrianglesSeenFrom({0, 2, 0})) / high, trunk > 0.0f ? 1.0 : 0.45, 0.1);
    }
}

}  // namespace
}  // namespace hg
