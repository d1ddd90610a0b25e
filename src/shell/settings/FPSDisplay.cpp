/*
 * Keeps a running average of the frame time and draws it as milliseconds and frames per second.
 * Unscaled time is used, so pausing or slowing the game does not distort the reading.
 */
#include "shell/settings/FPSDisplay.h"

#include "engine/data/Type.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvases.h"

#include <fmt/format.h>

namespace hg {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float Smoothing = 0.1f;
constexpr int PercentOfScreenHeight = 2;
constexpr float MillisecondsPerSecond = 1000.0f;

}  // namespace

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.Field("ShowFps", &FPSDisplay::ShowFps);
    type.State("deltaTime", &FPSDisplay::deltaTime);
}

void FPSDisplay::OnCreate() {
    Application::SetTargetFrameRate(TargetFrameRate);
}

void FPSDisplay::OnFrame() {
    // Each frame moves the average a tenth of the way to the new value. From 0, steady frames of
    // 0.016 s give 0.0016 and then 0.00304, so the first readings show too high a rate.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * Smoothing;
    // The test for zero protects the division in DrawCounter.
    if (ShowFps && deltaTime > 0.0f)
        DrawCounter();
}

void FPSDisplay::DrawCounter() const {
    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), "{:.1f} ms ({:.0f} fps)", deltaTime * MillisecondsPerSecond, 1.0f / deltaTime);

    // Whole-number division rounds down: a height of 1080 gives 21.
    const int fontSize = Screen::Height() * PercentOfScreenHeight / 100;
    TextStyle style;
    style.Size = static_cast<float>(fontSize);
    style.Align = Alignment::BottomLeft;
    Canvases::DrawText({text.data(), text.size()}, Rect{.Max = Screen::Size()}, style);
}

}  // namespace hg
