#pragma once

#include "engine/host/Engine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace hg {

/// The real engine on the real data, with a throw-away folder laid over it.
class Workbench {
public:
    explicit Workbench(AudioOutput sound = AudioOutput::Silence);
    ~Workbench();

    void WriteData(std::string_view path, std::string_view contents) const;

    /// Loads a scene from its objects, written as the inside of a JSON list.
    void LoadScene(std::string_view objects) const;

    /// A sixtieth of a second.
    void RunFrame();

    /// Warms up, then times one frame per round and reports the heap allocations of a frame.
    void MeasureFrames(benchmark::State& state);

private:
    std::filesystem::path m_folder;
    std::optional<Engine> m_engine;
};

}  // namespace hg
