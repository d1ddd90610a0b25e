/*
 * Measures animated monsters: the cost of a frame with fifty of them, and that of giving one
 * animator its graph again. Both build their monsters with AddMonster after creating the
 * Workbench.
 */
#include "app/GameComponents.h"
#include "bench/Workbench.h"
#include "engine/animation/Animator.h"
#include "engine/data/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Templates.h"

namespace hg {
namespace {

Animator& AddMonster() {
    // Has to come first, since the sounds component below is added by its registered name.
    RegisterGameComponents();
    Animator& animator = Objects::Copy(Templates::Load("models/monsters/gaunt.glb"))->Add<Animator>();
    animator.Object().Add("MonsterSoundsController");
    animator.SetGraph(Resources::Load<AnimatorGraph>("animation/gaunt.json"));
    return animator;
}

/// Each is between a walk and a run, so two clips are sampled.
void FrameOfAnimatedMonsters(benchmark::State& state) {
    Workbench bench;
    for (int index = 0; index < state.range(); ++index) {
        Animator& animator = AddMonster();
        animator.SetFloat("moving", 1.5f);
        // Spreads the starting points evenly from 0 to 0.98 of the clip, so the monsters do not
        // move in step.
        animator.Play("Moving", static_cast<float>(index) / static_cast<float>(state.range()));
    }
    bench.MeasureFrames(state);
}

void RebindingAnAnimator(benchmark::State& state) {
    Workbench bench;
    Animator& animator = AddMonster();
    for ([[maybe_unused]] const auto round : state) {
        animator.SetGraph(animator.Graph());
        bench.RunFrame();
    }
}

BENCHMARK(FrameOfAnimatedMonsters)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(RebindingAnAnimator)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hg
