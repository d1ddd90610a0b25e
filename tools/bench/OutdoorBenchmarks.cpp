/*
 * Measures outdoor scenes: drawing the menu and a wide forest, loading that forest, and a frame
 * with idle particle systems. The two drawing benchmarks share MeasurePictures, which sets up an
 * offscreen window and the quality level, calls the given loader and then times frame by frame.
 * WriteWideForest must run before WideForest is loaded, as the scene refers to the files it
 * writes.
 */
#include "app/GameComponents.h"
#include "bench/Workbench.h"
#include "common/Allocations.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "shell/settings/SettingsContainer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace hg {
namespace {

constexpr int Width = 960;
constexpr int Height = 540;
constexpr int MeasuredFrames = 200;

/// 400 by 400 m with thousands of trees and 200,000 small plants.
void WriteWideForest(const Workbench& bench) {
    bench.WriteData("ground.json", R"({"type": "TerrainData", "Size": [400, 12, 400],
        "HeightMap": "terrain/clearing/heights.png", "PaintMap": "terrain/clearing/paint.png"})");
    // On 160,000 square metres, the densities come to 4,800 pines, 3,200 spruces, 40,000 ferns and
    // 160,000 tufts of grass.
    bench.WriteData("plants.json", R"({"type": "VegetationData", "Terrain": "ground.json", "Kinds": [
        {"Model": "models/forest/pine.glb", "Density": 0.03, "Spacing": 2, "TrunkRadius": 0.3},
        {"Model": "models/forest/spruce.glb", "Density": 0.02, "Spacing": 2, "TrunkRadius": 0.3},
        {"Model": "models/forest/fern.glb", "Density": 0.25, "MaxDistance": 30},
        {"Model": "models/forest/grass_tuft.glb", "Density": 1, "MaxDistance": 26}]})");
}

constexpr std::string_view WideForest = R"(
    {"name": "Eye", "position": [200, 3.7, 150], "components": {"Camera": {}}},
    {"include": "scenes/menu/weather.json"},
    {"name": "Ground", "components": {
        "Terrain": {"Data": "ground.json"}, "TerrainCollider": {"Data": "ground.json"},
        "Vegetation": {"Data": "plants.json"}, "TrunkCollider": {"Data": "plants.json"}}})";

/// Times whole frames, up to their last pixel, at the quality level of the benchmark's argument.
void MeasurePictures(benchmark::State& state, void (*load)(const Workbench& bench)) {
    constexpr int WarmUpFrames = 40;
    // Declared before the workbench, so the window is still there when the workbench is destroyed.
    const Window window({.Title = "Benchmark", .Width = Width, .Height = Height, .Mode = WindowMode::Offscreen});
    Workbench bench;
    Screen::SetSize(Width, Height);
    // Set before the load, because the menu's loader reads the level back to store it in the
    // settings.
    Quality::SetLevel(static_cast<int>(state.range(0)));
    state.SetLabel(Quality::Current().Name);
    load(bench);

    std::vector<double> milliseconds;
    // Makes room for all samples in advance. Growing inside the loop would add to the allocations
    // counted there, so the benchmarks that use this function run exactly MeasuredFrames
    // iterations.
    milliseconds.reserve(MeasuredFrames);
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        bench.RunFrame();
    // Finishes the drawing of the warm-up frames, which would otherwise count towards the first
    // measured one.
    Graphics::WaitUntilDrawn();

    const std::uint64_t allocations = AllocationCount();
    for ([[maybe_unused]] const auto round : state) {
        // Each frame is timed by hand as well, since the benchmark's own figure is a mean, which a
        // few slow frames can shift. The median hardly moves.
        const auto start = std::chrono::steady_clock::now();
        bench.RunFrame();
        Graphics::WaitUntilDrawn();
        milliseconds.push_back((std::chrono::steady_clock::now() - start) /
                               std::chrono::duration<double, std::milli>(1));
    }
    // Read right after the loop, before the counters below allocate memory of their own.
    const auto allocated = static_cast<double>(AllocationCount() - allocations);

    std::ranges::sort(milliseconds);
    // With 200 sorted samples this is index 100, the upper of the two middle ones.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["draw_calls"] = Graphics::Statistics().DrawCalls;
    state.counters["triangles"] = Graphics::Statistics().Triangles;
    // The flag divides by the iterations, so 600 allocations in 200 frames are reported as 3.
    state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
}

void DrawMenu(benchmark::State& state) {
    // A lambda without captures converts to the plain function pointer that MeasurePictures takes.
    MeasurePictures(state, [](const Workbench&) {
        RegisterGameComponents();
        // The menu applies the stored quality as it starts.
        SettingsContainer::SetGraphics(static_cast<GraphicsType>(Quality::Level()));
        Scenes::LoadNow("Menu");
    });
}
BENCHMARK(DrawMenu)->Arg(0)->Arg(2)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

void DrawWideForest(benchmark::State& state) {
    MeasurePictures(state, [](const Workbench& bench) {
        WriteWideForest(bench);
        bench.LoadScene(WideForest);
    });
}
BENCHMARK(DrawWideForest)->Arg(0)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

void LoadWideForest(benchmark::State& state) {
    for ([[maybe_unused]] const auto round : state) {
        // Created anew in each round, so the time includes setting up the workbench, writing the
        // two files and tearing everything down.
        const Workbench bench;
        WriteWideForest(bench);
        bench.LoadScene(WideForest);
    }
}
BENCHMARK(LoadWideForest)->Unit(benchmark::kMillisecond);

/// A pool of particle systems that are not playing.
void IdleParticleSystems(benchmark::State& state) {
    Workbench bench;
    // The first object has no comma before it, so each later one can bring its own. It also keeps
    // the scene from being empty when the argument is 0, the run that the other is compared with.
    std::string objects = R"({"name": "Pool"})";
    for (int index = 0; index < state.range(0); ++index) {
        objects += fmt::format(
            R"(, {{"name": "{}", "components": {{"ParticleSystem": {{"Burst": 9, "PlaysOnEnable": false}}}}}})", index);
    }
    bench.LoadScene(objects);
    bench.MeasureFrames(state);
}
BENCHMARK(IdleParticleSystems)->Arg(0)->Arg(1000);

}  // namespace
}  // namespace hg
