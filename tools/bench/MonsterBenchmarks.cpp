#include "app/GameComponents.h"
#include "bench/Workbench.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "world/monsters/ai/AI.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

Vector3 OnGround(float x, float z) {
    return Physics::CastRay({{x, 50.0f, z}, Axis::Down}, 100.0f, LayerMask::Of(Layers::Named("Ground"))).value().Point;
}

/// Carries the player through the forest in a wide circle, faster than the monsters run.
struct Fugitive final : Component {
    void OnFrame() override {
        const float angle = Time::Now() * 0.3f;
        GetTransform().SetPosition(OnGround(30.0f * std::cos(angle), 24.0f + 30.0f * std::sin(angle)));
    }
};

/// Whole gaunts in the level's forest. They look in every frame and never forget, so all of them keep chasing.
void FrameOfChasingMonsters(benchmark::State& state) {
    Workbench bench;
    RegisterGameComponents();
    ComponentTypes::Register<Fugitive>();
    std::string objects = R"({"include": "scenes/level_a/land.json"}, {"include": "scenes/level_a/landmarks.json"},
        {"name": "Player", "layer": "Player", "components": {
            "Player": {}, "CharacterController": {"Center": [0, 0.9, 0]}, "Fugitive": {}}})";
    for (int index = 0; index < state.range(); ++index) {
        const Vector2 place = Random::InsideUnitCircle() * 11.0f;
        objects += fmt::format(R"(, {{"name": "Gaunt{}", "template": "templates/monsters/gaunt.json",
            "position": [{}, 0, {}], "components": {{"AI": {{"CanPlayerDecect": true}},
            "VisionController": {{"AggressiveRadius": 100, "MemoryTime": 1000}}}}}})",
                               index, place.x, place.y);
    }
    bench.LoadScene(objects);
    bench.MeasureFrames(state);
    state.counters["chasing"] = static_cast<double>(std::ranges::count_if(Find::All<AI>(), &AI::IsPursuing));
}

BENCHMARK(FrameOfChasingMonsters)->Arg(50)->Arg(100)->Arg(200)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
