#include "Workbench.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"

namespace hg {
namespace {

/// Frames of the sampler with its draw list. With an argument of 1 a label changes in each, so all is painted again.
void InterfaceFrame(benchmark::State& state) {
    Workbench bench;
    bench.LoadScene(R"({"name": "Sampler", "template": "templates/ui/sampler.json"})");
    Label& title = *Find::First<Label>();
    bool isOdd = false;
    bench.MeasureFrames(state, [&] {
        isOdd = !isOdd;
        title.SetText(state.range(0) == 1 && isOdd ? "Odd" : "Even");
        benchmark::DoNotOptimize(Canvases::Paint().Version);
    });
}
BENCHMARK(InterfaceFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace hg
