#pragma once

#include "engine/base/Service.h"
#include "engine/host/Screen.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace hg {

enum class WindowMode {
    Windowed,
    Fullscreen,
    Offscreen,  ///< Can be drawn to and read back, but needs no display and has no devices.
};

struct WindowOptions {
    std::string Title;
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
    WindowMode Mode = WindowMode::Windowed;
};

/// There is no display, or no OpenGL ES 3.0 on it.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The system's window with a current OpenGL ES 3.0 context: `Window::IsRunning()` says whether GL may be used.
/// It is not the engine's, and has to outlive it, because the engine frees what it holds on the GPU as it ends.
class Window final : public Service<Window> {
public:
    /// Throws a `WindowError`.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Before each frame: tells `Screen`, `Input` and `Application` what happened, and does what they ask for.
    void Poll();

    /// Shows what was drawn, in step with the display where that is possible.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> m_native;
};

}  // namespace hg
