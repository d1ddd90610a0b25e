/*
 * Opens a window with an OpenGL ES 3.0 context through SDL and carries news both ways between the
 * system and the game. Each `Poll` first applies what the game asked for, the cursor and an
 * address, then empties SDL's event queue into `React`. That acts on quitting, focus, size and
 * fullscreen, and passes every event on to `Devices`. Video, window and context need each other in
 * that order, which the members of `Native` keep when they are built and reverse when they go.
 */
#include "engine/host/Window.h"

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Cursor.h"
#include "engine/input/Devices.h"
#include "engine/model/Texture.h"
#include "engine/storage/Preferences.h"

#include <SDL.h>

namespace hg {
namespace {

// The minimum size is in the window's own units, which can be coarser than pixels.
constexpr int MinimumWidth = 320;
constexpr int MinimumHeight = 240;
constexpr int ColourBits = 8;
constexpr int DepthBits = 24;

// The deleter is a plain function pointer, so each owner must be given the matching SDL function
// when it is made. It is not called for null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Call it straight after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw WindowError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps the system's video running for as long as it lives.
class Video {
public:
    explicit Video(WindowMode mode) {
        // The mouse and the fingers are kept apart here; `Input` decides when one stands in for the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Hints must be set before `SDL_Init`, which chooses the video driver by them.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (mode == WindowMode::Offscreen) {
            // The override priority wins even against a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL then leaves the interrupt and terminate signals alone, so they end the program
            // instead of arriving as `SDL_QUIT`.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

            // What passes a test must not lean on more than a phone has.
            SDL_setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("Cannot reach a display");
    }

    ~Video() { SDL_Quit(); }
    // A copy would shut SDL down a second time, the first time perhaps under an open window.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Uint32 FlagsFor(WindowMode mode) {
    if (mode == WindowMode::Offscreen)
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    // High density lets the drawable have more pixels than the window has points, hence
    // `PixelsPerPoint`.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == WindowMode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

Owned<SDL_Window> OpenWindow(const WindowOptions& options) {
    // Left to itself, a machine without a display would run the game where nobody can see or stop it.
    const bool isUnseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // The hint is there if `Video` set it for `Offscreen` or the environment names a driver. Then
    // the choice was deliberate.
    if (isUnseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw WindowError("Cannot open a window: there is no display");

    // These attributes must be set before the window is created, since SDL picks its pixel format
    // by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, ColourBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);

    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Width, options.Height, FlagsFor(options.Mode));
    if (!window)
        Fail("Cannot open a window with OpenGL ES 3.0");
    if (options.Mode != WindowMode::Offscreen)
        SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    return {window, SDL_DestroyWindow};
}

Owned<void> CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("Cannot use OpenGL ES 3.0");
    // The result is not checked: a driver that will not wait for the display still shows frames.
    SDL_GL_SetSwapInterval(1);
    return {context, SDL_GL_DeleteContext};
}

void MeasureScreen(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);

    // Stays 0 if the system has no answer, and `Screen::SetDensity` turns that into 200.
    float density = 0.0f;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &density, nullptr, nullptr);
    Screen::SetDensity(density);
}

// A drawable 2560 pixels wide in a window of 1280 points gives 2. `Screen` must have been measured
// before, and a width of 0 points counts as 1 to avoid dividing by zero.
float PixelsPerPoint(SDL_Window* window) {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    return Screen::Size().x / static_cast<float>(std::max(points, 1));
}

/// A phone may end a program in the background without another word.
bool GoesToBackground(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

bool AsksForFullscreen(const SDL_Event& event) {
    // A held key sends repeated key downs, which would switch the window back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0)
        return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT) != 0);
}

void ToggleFullscreen(SDL_Window* window) {
    // The desktop kind of fullscreen includes this bit, so the test recognises it too.
    const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/// Null when the system cannot show one.
SDL_Cursor* MakeCursor(Picture picture) {
    // RGBA32 takes 4 bytes, so the depth is 4 * 8 = 32 bits, and a picture 16 pixels wide has rows
    // of 64 bytes.
    constexpr int BytesPerPixel = sizeof(Color32);
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels.data(), picture.Width,
                                                                        picture.Height, BytesPerPixel * ColourBits,
                                                                        picture.Width * BytesPerPixel,
                                                                        SDL_PIXELFORMAT_RGBA32),
                                     SDL_FreeSurface);
    // The surface only borrows the picture's pixels. SDL copies them into the cursor, so both may
    // go on return.
    return surface ? SDL_CreateColorCursor(surface.get(), 0, 0) : nullptr;
}

void OpenRequestedAddress() {
    // Taking the address also clears it, so one that fails to open is not tried again each frame.
    const std::string address = Application::TakeAddressToOpen();
    if (!address.empty() && SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options)
        : Video(options.Mode), Handle(OpenWindow(options)), Context(CreateContext(Handle.get())) {}

    void FollowCursor();
    void React(const SDL_Event& event);

    hg::Video Video;
    Owned<SDL_Window> Handle;
    Owned<void> Context;
    // The picture `CursorShape` was made from, kept so that a new cursor is decoded only when the
    // picture changes.
    Ref<Texture> CursorPicture;
    Owned<SDL_Cursor> CursorShape{nullptr, SDL_FreeCursor};
    hg::Devices Devices;
    // The window has to outlive the engine, so `Screen` may not exist yet when it is built.
    // Measuring waits for the first `Poll`.
    bool IsMeasured = false;
};

void Window::Native::FollowCursor() {
    SDL_ShowCursor(Cursor::IsVisible() ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRelativeMouseMode(Cursor::IsLocked() ? SDL_TRUE : SDL_FALSE);

    if (CursorPicture == Cursor::GetPicture())
        return;
    CursorPicture = Cursor::GetPicture();
    // If the old cursor is in use, SDL falls back to its default as it is freed, until the next
    // line sets the new one.
    CursorShape.reset(CursorPicture ? MakeCursor(CursorPicture->Decode()) : nullptr);
    // The system's arrow serves both when no picture is set and when the picture could not be made
    // into a cursor.
    SDL_SetCursor(CursorShape ? CursorShape.get() : SDL_GetDefaultCursor());
}

// Focus loss is itself a window event, so its test must come before the general one, or
// preferences would not be saved.
void Window::Native::React(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (GoesToBackground(event))
        Preferences::Save();
    else if (event.type == SDL_WINDOWEVENT)
        MeasureScreen(Handle.get());
    else if (AsksForFullscreen(event))
        ToggleFullscreen(Handle.get());

    // Comes after `MeasureScreen`, so that a resize already counts in the scale.
    Devices.Translate(event, PixelsPerPoint(Handle.get()));
}

Window::Window(const WindowOptions& options) : m_native(std::make_unique<Native>(options)) {}

Window::~Window() = default;

void Window::Poll() {
    if (!std::exchange(m_native->IsMeasured, true))
        MeasureScreen(m_native->Handle.get());
    m_native->FollowCursor();
    OpenRequestedAddress();

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        m_native->React(event);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_native->Handle.get());
}

}  // namespace hg

#if __has_feature(address_sanitizer)
/// The GL driver is unloaded with the window, and what its own globals held would then pass for leaks of ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    // Once a library is unloaded, the checker can no longer name the module its addresses belong
    // to, and shows this instead.
    return "leak:<unknown module>";
}

/// Without this the leak checker lists the suppressions it used, and a program that fails with one line would print
/// several.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
#endif
