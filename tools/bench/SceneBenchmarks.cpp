/*
 * Measures what scenes cost the engine: frames full of moving, idle or task-starting components,
 * and the loading of a large scene file. The frame benchmarks share one template, which fills the
 * scene with one component type and leaves the timing to the workbench. The loading benchmark
 * writes its scene once, then loads it anew in each round.
 */
#include "bench/Workbench.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

#include <fmt/core.h>

namespace hg {
namespace {

struct Drifter final : Component {
    void OnFrame() override { GetTransform().SetPosition(GetTransform().Position() + Axis::Forward * Time::Delta()); }
};

struct Signpost final : Component {
    static void Describe(Type<Signpost>& type) {
        type.Field("Text", &Signpost::Text);
        type.Field("Height", &Signpost::Height);
        type.Field("Next", &Signpost::Next);
    }

    std::string Text;
    float Height = 0.0f;
    Ref<Signpost> Next;
};

struct TaskStarter final : Component {
    void OnFrame() override { AwaitAnother(); }

    // The right side of += is evaluated first, so Total is read after the wait and overlapping
    // tasks lose no count. Each call starts two coroutines, this one and the one it awaits.
    Task<> AwaitAnother() { Total += co_await OneFrameLater(); }

    Task<int> OneFrameLater() {
        co_await Wait::NextFrame();
        co_return 1;
    }

    int Total = 0;
};

template <class T>
void FrameOf(benchmark::State& state) {
    Workbench bench;
    ComponentTypes::Register<T>();
    for (int i = 0; i < state.range(); ++i)
        Objects::Create("Thing").Add<T>();
    bench.MeasureFrames(state);
}

// Links the posts in a ring, so most references point to a post further down the list. With a
// count of 3, Post0 names Post1, Post1 names Post2 and Post2 names Post0.
std::string SceneOfSignposts(std::int64_t count) {
    std::string objects;
    for (std::int64_t i = 0; i < count; ++i) {
        objects += fmt::format(R"({}{{"name": "Post{}", "position": [{}, 0.5, -3.25], "rotation": [0, {}, 0],
                                     "components": {{"Signpost": {{"Text": "North", "Height": 1.5, "Next": "Post{}"}}}}}})",
                               i == 0 ? "" : ",", i, i, i % 360, (i + 1) % count);
    }
    return fmt::format(R"({{"objects": [{}]}})", objects);
}

void LoadScene(benchmark::State& state) {
    Workbench bench;
    ComponentTypes::Register<Signpost>();
    bench.WriteData("scenes/Posts.json", SceneOfSignposts(state.range()));
    for ([[maybe_unused]] const auto round : state) {
        Scenes::LoadNow("Posts");
        // The frame after the load is part of the measured time.
        bench.RunFrame();
    }
}

BENCHMARK(FrameOf<Drifter>)->Name("Frame/MovingComponents")->Arg(10'000)->Unit(benchmark::kMicrosecond);
// With 0 objects this gives the cost of an empty frame, to set against the other one.
BENCHMARK(FrameOf<Signpost>)->Name("Frame/IdleObjects")->Arg(0)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf<TaskStarter>)->Name("Frame/TaskEveryFrame")->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadScene)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
