#pragma once

#include "engine/host/Window.h"
#include "support/EngineTest.h"

namespace hg {

/// For tests that need GL: the engine on an offscreen window, with `Screen` at its size.
/// The window is the first base, so it is there before the engine and after it.
class WindowTest : private std::unique_ptr<Window>, public EngineTest {
protected:
    explicit WindowTest(int width = 320, int height = 180, EngineOptions options = {})
        : unique_ptr(new Window({.Title = "Test", .Width = width, .Height = height, .Mode = WindowMode::Offscreen})),
          EngineTest(std::move(options)) {
        Screen::SetSize(width, height);
    }
};

}  // namespace hg
