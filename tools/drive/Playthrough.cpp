/*
 * Runs the game frame by frame at a fixed time step and reports what frames and scene loads cost.
 * RunFrame simulates, draws if asked to, and fails on a logged error; RunFrames and LoadScene
 * decide whether its time counts as a frame or as part of a load. The flag m_sceneEntered, set by
 * a listener on scene loads, and the time m_loadStart carry a load across frames.
 */
#include "drive/Playthrough.h"

#include "common/Allocations.h"
#include "drive/Errors.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

#include <chrono>

namespace hg {
namespace {

float MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class Work>
float MillisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return MillisecondsSince(start);
}

}  // namespace

void RequireCleanLog() {
    if (Log::ErrorCount() > 0)
        throw Failure("the game logged an error");
}

Playthrough::Playthrough(const DriverOptions& options, Report& report) : m_options(options), m_report(report) {
    StartGame();
}

void Playthrough::StartGame() {
    m_game.emplace(m_options.Launch, AudioOutput::Silence);
    // Drawing is done from here, where it can be timed apart.
    Graphics::SetDrawsEveryFrame(false);
    Scenes::Loaded().AddListener([this] { m_sceneEntered = true; });
}

int Playthrough::FramesIn(float seconds) const {
    // At 60 frames per second, 0.5 s gives 30 frames, while 0.001 s rounds to none.
    return RoundToInt(seconds * static_cast<float>(m_options.FramesPerSecond));
}

void Playthrough::LoadScene(std::string_view name) {
    // The scene's first frame counts towards its load and is not reported as a frame.
    m_report.AddLoad(MillisecondsFor([&] {
        Scenes::LoadNow(name);
        RunFrame();
    }));
    // This load is already reported, so its traces are cleared; otherwise the next RunFrames would
    // count it again.
    m_loadStart.reset();
    m_sceneEntered = false;
}

void Playthrough::RunFrames(int count) {
    for (int frame = 0; frame < count && !Application::IsQuitting(); ++frame) {
        const Clock::time_point start = Clock::now();
        // The flag is read and cleared before the frame runs, because the frame itself may enter
        // another scene and set it anew.
        const bool firstOfScene = m_sceneEntered;
        m_sceneEntered = false;
        const FrameCost cost = RunFrame();

        // A load counts from the start of the frame that began it to the end of the first frame
        // after the scene was entered. If frame 10 begins it and frame 14 enters the scene, frames
        // 10 to 15 make up one load, and none of them is reported as a frame.
        if (!m_loadStart && (Scenes::IsLoading() || m_sceneEntered))
            m_loadStart = start;
        if (!m_loadStart) {
            // Kept only for a report: hours of play would otherwise fill the memory with them.
            if (!m_options.Report.empty())
                m_report.AddFrame(cost);
        } else if (firstOfScene) {
            m_report.AddLoad(MillisecondsSince(*m_loadStart));
            m_loadStart.reset();
            // The new scene may at once have asked for another.
            if (Scenes::IsLoading() || m_sceneEntered)
                m_loadStart = Clock::now();
        }
    }
}

void Playthrough::Restart() {
    // The window's drawing belongs to the engine that opened it.
    m_window.reset();
    m_game.reset();
    StartGame();
    LoadScene(FirstScene);
}

Picture Playthrough::TakePicture() {
    Draw();
    return Graphics::ReadPicture();
}

FrameCost Playthrough::RunFrame() {
    const float frameSeconds = 1.0f / static_cast<float>(m_options.FramesPerSecond);
    FrameCost cost;
    const std::uint64_t allocationsBefore = AllocationCount();
    // The game advances by the same step however long the frame really takes, so a slow machine
    // does not change the simulated time.
    cost.SimulateMilliseconds = MillisecondsFor([&] { m_game->RunFrame(frameSeconds); });
    if (m_options.Render) {
        cost.RenderMilliseconds = MillisecondsFor([&] { Draw(); });
        cost.DrawCalls = static_cast<float>(Graphics::Statistics().DrawCalls);
        cost.Triangles = static_cast<float>(Graphics::Statistics().Triangles);
    }
    // Covers the drawing too, including the window if this frame is the one that opens it.
    cost.Allocations = static_cast<float>(AllocationCount() - allocationsBefore);

    RequireCleanLog();
    return cost;
}

void Playthrough::Draw() {
    // Opened at the first drawing, so a run that neither renders nor takes pictures has no window.
    // After Restart the next drawing opens a new one.
    if (!m_window) {
        m_window.emplace(WindowOptions{
            .Title = GameTitle, .Width = Screen::Width(), .Height = Screen::Height(), .Mode = WindowMode::Offscreen});
    }
    Graphics::Draw();
    // Without this wait the time measured around Draw could leave out work still under way.
    Graphics::WaitUntilDrawn();
}

}  // namespace hg
