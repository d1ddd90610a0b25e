#include "bench/Workbench.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"

namespace hg {

/// Asks for the draw list in every frame, as the renderer would.
struct InterfaceViewer final : Component {
    void OnLateFrame() override {
        if (Restless)
            Restless->SetText(Restless->Text() == "Odd" ? "Even" : "Odd");
        benchmark::DoNotOptimize(&Canvases::Paint());
    }

    Ref<Label> Restless;
};

namespace {

/// The sampler at rest, and with a label that changes in every frame, so that all of it is painted again.
void InterfaceFrame(benchmark::State& state) {
    ComponentTypes::Register<InterfaceViewer>();
    Workbench bench;
    bench.LoadScene(R"({"name": "S", "template": "templates/ui/sampler.json", "components": {"InterfaceViewer": {}}})");
    if (state.range(0) == 1)
        Find::First<InterfaceViewer>()->Restless = Find::First<Label>();
    bench.MeasureFrames(state);
}
BENCHMARK(InterfaceFrame)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hg
