/*
 * Sends agents across terrain built from a picture and covered with box-shaped trees, checking
 * every frame that they stay on the ground. The terrain data that supplies the collider also
 * supplies the expected heights, so both sides of each comparison share one source. The scene text
 * must be complete before it is loaded, and destinations are set only afterwards.
 */
#include "NavigationTest.h"
#include "engine/base/Random.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "engine/model/Picture.h"
#include "engine/terrain/TerrainData.h"

namespace hg {
namespace {

using ForestTest = NavigationTest;

constexpr int Samples = 129;

Picture Hills() {
    Picture picture{.Width = Samples, .Height = Samples};
    for (int row = 0; row < Samples; ++row) {
        for (int column = 0; column < Samples; ++column) {
            // The wave swings by 0.47 about 0.5, so levels stay between 0.03 and 0.97 and none is
            // clipped.
            const float level = 0.5f + 0.47f * std::sin(column * 0.3f) * std::cos(row * 0.2f);
            picture.Pixels.push_back(ToColor32({level, level, level}));
        }
    }
    return picture;
}

TEST_F(ForestTest, AgentsCrossWoodedHillsBrisklyWithTheirFeetOnTheGround) {
    const TemporaryFolder pictures;
    Hills().WritePng(pictures.Path() / "hills.png");
    DataFiles::AddFolder(pictures.Path());
    WriteData("hills.json", R"({"type": "TerrainData", "Size": [200, 7, 200], "HeightMap": "hills.png"})");
    const TerrainData& hills = *Resources::Load<TerrainData>("hills.json");
    const auto onGround = [&](float x, float z) { return Vector3(x, hills.HeightAt(x, z), z); };

    std::string objects = R"({"name": "Hills", "components": {"TerrainCollider": {"Data": "hills.json"},
                                                              "NavigationSurface": {}}})";
    for (int tree = 0; tree < 3000; ++tree) {
        const float x = Random::Range(8.0f, 192.0f);
        // Box ends its text with a comma, so it goes in front; the hills, which have none, must
        // stay last in the list.
        objects.insert(0, Box(fmt::format("Tree{}", tree), onGround(x, Random::Range(8.0f, 192.0f)), {0.6f, 12, 0.6f}));
    }
    for (int number = 0; number < 8; ++number)
        objects.insert(0, Agent(std::to_string(number), onGround(4 + number * 27, 4), R"("Speed": 5)"));
    LoadScene(objects);

    const std::vector<Ref<NavigationAgent>> agents = Find::All<NavigationAgent>();
    // Mirroring x makes the routes cross: agent 0 goes from (4, 4) to (196, 196), about 272 m,
    // which takes 54 of the 65 seconds at 5 m/s.
    for (const Ref<NavigationAgent>& agent : agents)
        agent->SetDestination(onGround(200 - agent->GetTransform().Position().x, 196));
    for (int frame = 0; frame < 65 * 60; ++frame) {
        RunFrames();
        for (const Ref<NavigationAgent>& agent : agents) {
            const Vector3 feet = agent->GetTransform().Position();
            ASSERT_TRUE(Near(feet, onGround(feet.x, feet.z), 0.02f));
        }
    }
    for (const Ref<NavigationAgent>& agent : agents)
        EXPECT_TRUE(Near(agent->GetTransform().Position(), agent->Destination(), 0.05f));
}

}  // namespace
}  // namespace hg
