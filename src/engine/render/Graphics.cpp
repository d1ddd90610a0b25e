/*
 * Draws the world pass and then the overlay pass with the canvases, and reads the result back.
 * Loading a scene only sets flags; the uploading and compiling wait for the next `Draw`, which has
 * checked that there is a window. The passes are created there too, on first use.
 */
#include "engine/render/Graphics.h"

#include "engine/host/Window.h"
#include "engine/render/gl/Draw.h"
#include "engine/render/passes/OverlayPass.h"
#include "engine/render/passes/ShaderVariants.h"
#include "engine/render/passes/WorldPass.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvases.h"

#include <algorithm>
#include <utility>

namespace hg {

Graphics::Graphics() {
    Scenes::Loaded().AddListener({this, &Graphics::OnSceneLoaded});
}

// Defined here because the `unique_ptr` members need the complete pass types to delete them.
Graphics::~Graphics() = default;

void Graphics::Draw() {
    if (!Window::IsRunning())
        return;
    Graphics& self = Instance();
    Guarded(self, [&] {
        if (!self.m_world)
            self.m_world = std::make_unique<WorldPass>();
        // The flag is cleared before the work, so an upload that throws is not repeated in the
        // next frame, while a warm-up that is due stays due.
        if (std::exchange(self.m_isUploadDue, false)) {
            ShaderVariants::ForgetAll();
            self.m_world->Upload();
        }
        if (std::exchange(self.m_isWarmUpDue, false))
            self.m_world->WarmUp();
        self.m_world->Draw();
    });
    Guarded(self, [&] {
        if (!self.m_overlay)
            self.m_overlay = std::make_unique<OverlayPass>();
        self.m_overlay->Draw(Canvases::Paint());
    });
    self.m_statistics = gl::TakeStatistics();
}

void Graphics::WaitUntilDrawn() {
    if (Window::IsRunning())
        glFinish();
}

Picture Graphics::ReadPicture() {
    if (!Window::IsRunning())
        return {};
    Picture picture{.Width = Screen::Width(), .Height = Screen::Height()};
    // Casting the width first makes the product a `std::size_t`, not an `int`.
    picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * picture.Height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());

    // GL's rows run from the bottom, and what blending left in its alpha means nothing.
    const auto row = [&](int y) { return picture.Pixels.begin() + std::ptrdiff_t{y} * picture.Width; };
    // With an odd height the middle row stays put: of 5 rows, 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < picture.Height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(picture.Height - 1 - y));
    for (Color32& pixel : picture.Pixels)
        pixel.A = Color32().A;
    return picture;
}

void Graphics::WarmUpShaders() {
    Instance().m_warmsUp = true;
    Instance().m_isWarmUpDue = true;
}

void Graphics::RunFrame() {
    if (m_drawsEveryFrame)
        Draw();
}

}  // namespace hg
