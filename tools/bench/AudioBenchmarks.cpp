#include "bench/Workbench.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/scene/Objects.h"

namespace hg {
namespace {

/// Of 5,000 sources in a row, some are playing. The device mixes on a thread of its own, which is not counted.
void FrameOfSounds(benchmark::State& state) {
    constexpr int SourceCount = 5000;
    Workbench bench(AudioOutput::Loopback);
    for (int index = 0; index < SourceCount; ++index) {
        AudioSource& source = Objects::Create("Source").Add<AudioSource>();
        source.GetTransform().SetPosition(Axis::Right * static_cast<float>(index));
        source.SetClip(Resources::Load<AudioClip>("sounds/monsters/gaunt_roar_1.ogg"));
        source.SetSpatialBlend(1.0f);
        source.SetLooping(true);
        if (index < state.range())
            source.Play();
    }
    bench.MeasureFrames(state);
}

BENCHMARK(FrameOfSounds)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hg
