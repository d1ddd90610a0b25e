/*
 * Measures navigation in a generated forest: many agents after a moving target, an obstacle that
 * comes and goes, and the laying of the mesh. LoadForest makes the hills, places the trunks on
 * them and loads the scene, and each benchmark calls it once, before its measured loop. OnGround
 * reads the same terrain data, so it works only after LoadForest has written it.
 */
#include "bench/Workbench.h"
#include "common/ScratchFolder.h"
#include "engine/base/Noise.h"
#include "engine/base/Random.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "engine/model/Picture.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"
#include "engine/scene/Objects.h"
#include "engine/terrain/TerrainData.h"
#include "engine/time/Time.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr int HeightSamples = 257;
constexpr int TreeCount = 6000;

Vector3 OnGround(float x, float z) {
    return {x, Resources::Load<TerrainData>("hills.json")->HeightAt(x, z), z};
}

Vector3 RandomPlace(float from, float to) {
    // Drawn in a statement of its own, because C++ leaves the order in which arguments are
    // evaluated open. Two draws inside one call could swap x and z between compilers.
    const float x = Random::Range(from, to);
    return OnGround(x, Random::Range(from, to));
}

Picture Hills() {
    Picture picture{.Width = HeightSamples, .Height = HeightSamples};
    // Goes row by row, so pixel 258 is column 1 of row 1. At 0.04 per pixel the picture spans
    // about ten cells of the noise, which gives broad hills rather than spikes.
    for (int pixel = 0; pixel < HeightSamples * HeightSamples; ++pixel) {
        const int row = pixel / HeightSamples;
        const float height = PerlinNoise(pixel % HeightSamples * 0.04f, row * 0.04f);
        picture.Pixels.push_back(ToColor32({height, height, height}));
    }
    return picture;
}

/// Hills of 400 by 400 m, thick with trunks.
void LoadForest(const Workbench& bench) {
    const ScratchFolder pictures;
    Hills().WritePng(pictures.Path() + "/hills.png");
    DataFiles::AddFolder(pictures.Path());
    // The picture, its folder and this description must all be in place before the loop, since
    // RandomPlace loads hills.json for the very first tree.
    bench.WriteData("hills.json", R"({"type": "TerrainData", "Size": [400, 20, 400], "HeightMap": "hills.png"})");

    std::string objects =
        R"({"name": "Forest", "components": {"TerrainCollider": {"Data": "hills.json"}, "NavigationSurface": {}}})";
    for (int tree = 0; tree < TreeCount; ++tree) {
        // The height comes from the terrain, so each trunk stands on the slope and not at height
        // zero.
        const Vector3 place = RandomPlace(0.0f, 400.0f);
        objects += fmt::format(R"(, {{"name": "Tree{}", "position": [{}, {}, {}],
                                      "components": {{"CapsuleCollider": {{"Radius": 0.35, "Height": 12}}}}}})",
                               tree, place.x, place.y, place.z);
    }
    bench.LoadScene(objects);
}

/// Sends every agent, every frame, after a quarry that outruns them in a wide circle.
struct Quarry final : Component {
    void OnFrame() override {
        // At 0.1 radians a second on a circle of 50 m, the quarry moves at 5 m/s and needs about
        // 63 s for a round. A new destination in each frame keeps the path search busy.
        const float angle = Time::Now() * 0.1f;
        const Vector3 position = OnGround(200.0f + 50.0f * std::cos(angle), 200.0f + 50.0f * std::sin(angle));
        for (const Ref<NavigationAgent>& chaser : Chasers)
            chaser->SetDestination(position);
    }

    std::vector<Ref<NavigationAgent>> Chasers;
};

void FrameOfChasers(benchmark::State& state) {
    Workbench bench;
    LoadForest(bench);
    // Registration comes before the first Add of this type.
    ComponentTypes::Register<Quarry>();
    Quarry& quarry = Objects::Create("Quarry").Add<Quarry>();
    for (int i = 0; i < state.range(); ++i) {
        SceneObject& chaser = Objects::Create("Chaser");
        // The agents start in the 140 m square around the centre of the quarry's circle, so some
        // are inside it and some outside.
        chaser.GetTransform().SetPosition(RandomPlace(130.0f, 270.0f));
        quarry.Chasers.emplace_back(chaser.Add<NavigationAgent>());
    }
    bench.MeasureFrames(state);
}

void SwitchAnObstacle(benchmark::State& state) {
    Workbench bench;
    LoadForest(bench);
    NavigationObstacle& obstacle = Objects::Create("Gate").Add<NavigationObstacle>();
    obstacle.GetTransform().SetPosition(OnGround(200.0f, 200.0f));
    for ([[maybe_unused]] const auto round : state) {
        // Rounds alternate between switching the obstacle on and off. The reported time is
        // therefore the mean of both, and the even count of 100 rounds weighs them equally.
        obstacle.SetEnabled(!obstacle.IsEnabled());
        bench.RunFrame();
    }
}

/// What a scene's load spends on turning a baked mesh into polygons.
void LayTheForestMesh(benchmark::State& state) {
    Workbench bench;
    LoadForest(bench);
    NavigationSurface& surface = *Find::First<NavigationSurface>();
    for ([[maybe_unused]] const auto round : state) {
        // No frame runs between or after the two calls, so only work done within the calls
        // themselves is measured.
        surface.SetEnabled(false);
        surface.SetEnabled(true);
    }
}

BENCHMARK(FrameOfChasers)->Arg(50)->Arg(100)->Arg(200)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchAnObstacle)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(LayTheForestMesh)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
