/*
 * Runs an engine for benchmarks and cleans up after it. Scenes are written as files into a
 * temporary folder that the engine has among its data folders, then loaded by name like any other.
 * Measuring steps the engine by hand, one frame per round.
 */
#include "bench/Workbench.h"

#include "common/Allocations.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <fstream>
#include <unistd.h>

namespace hg {
namespace {

namespace fs = std::filesystem;

constexpr int WarmUpFrames = 120;

}  // namespace

// The process id keeps benchmarks that run side by side apart. Workbenches within one process
// share the folder, so they must follow one another.
Workbench::Workbench(AudioOutput sound)
    : m_folder(fs::temp_directory_path() / fmt::format("hollowgrin-bench-{}", getpid())) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    m_engine.emplace(EngineOptions{.DataFolders = {m_folder / "data", build / "data", build / "built-data"},
                                   .UserFolder = m_folder / "user",
                                   .Sound = sound});
}

Workbench::~Workbench() {
    // Members outlive the destructor's body, so without this the engine would still be running
    // while its folders are deleted.
    m_engine.reset();
    fs::remove_all(m_folder);
}

void Workbench::WriteData(std::string_view path, std::string_view contents) const {
    const fs::path file = m_folder / "data" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << contents;
}

void Workbench::LoadScene(std::string_view objects) const {
    WriteData("scenes/Bench.json", fmt::format("{{\"objects\": [{}\n]}}", objects));
    Scenes::LoadNow("Bench");
}

void Workbench::RunFrame() {
    m_engine->RunFrame(1.0f / 60.0f);
}

void Workbench::MeasureFrames(benchmark::State& state) {
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        RunFrame();
    // Read after the warm-up, so that its allocations do not count. The counter is divided by the
    // rounds: 300 allocations in 100 rounds are reported as 3.
    const std::uint64_t before = AllocationCount();
    for ([[maybe_unused]] const auto round : state)
        RunFrame();
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}

}  // namespace hg
