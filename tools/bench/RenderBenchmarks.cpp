/*
 * Times frames in which the renderer has between 1 and 5000 barrels to consider but none in view.
 * The camera stands at the origin and is turned half round, while the grid begins two units in
 * front of an unturned one.
 */
#include "bench/Workbench.h"
#include "engine/host/Window.h"

#include <fmt/core.h>

namespace hg {
namespace {

/// Barrels on a grid, all of them behind the camera: the cost of culling alone.
void CullStaticRenderers(benchmark::State& state) {
    constexpr int Columns = 100;
    const Window window({.Title = "Benchmark", .Width = 16, .Height = 9, .Mode = WindowMode::Offscreen});
    Workbench bench;
    Screen::SetSize(16, 9);

    std::string objects = R"({"name": "Eye", "position": [0, 1, 0], "rotation": [0, 180, 0],
        "components": {"Camera": {}, "SceneAtmosphere": {"HasFog": true, "HasSky": false}}})";
    for (int index = 0; index < state.range(0); ++index) {
        // The camera comes first in the list, so each barrel can open with a comma. Barrel 250
        // stands in column 50 of row 2, at x 150 and z 8.
        objects += fmt::format(R"(, {{"name": "{}", "template": "models/props/barrel.glb", "position": [{}, 0, {}]}})",
                               index, index % Columns * 3, index / Columns * 3 + 2);
    }
    bench.LoadScene(objects);
    bench.MeasureFrames(state);
}
BENCHMARK(CullStaticRenderers)->Arg(1)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hg
