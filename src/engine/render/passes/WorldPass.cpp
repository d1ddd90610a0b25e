/*
 * Draws the world as the main camera sees it, with overlay cameras on top. Draw gathers the
 * lights, renders the shadow map, and then draws the main view and the overlays into whatever the
 * post pass has bound, which finishes the picture on the screen. All views share one queue, which
 * is begun and filled anew for each, so a view must be painted before the next is collected.
 */
#include "engine/render/passes/WorldPass.h"

#include "engine/host/Screen.h"
#include "engine/particles/Effects.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace hg {
namespace {

constexpr float MinNear = 0.001f;

// Pushes shadow casters back, so that a surface does not shade itself.
constexpr float ShadowSlopeBias = 2.5f;
constexpr float ShadowBias = 16.0f;

View ViewOf(const Camera& camera) {
    // Near stays above zero and far at least twice as far, so that the projection is never
    // degenerate: zeros for both give 0.001 and 0.002.
    const float near = std::max(camera.Near, MinNear);
    const Pose& pose = camera.GetTransform().WorldPose();
    View view(pose.Position, pose.Rotation, {camera.HalfExtent(), near, std::max(camera.Far, near * 2.0f)});
    view.Layers = camera.Layers;
    if (const Atmosphere& atmosphere = Atmosphere::Current(); atmosphere.HasFog) {
        // Nothing needs drawing where fog has closed. Fog ending at 50 with a far sight of 3 cuts
        // the reaches to 50 and 150, if they were longer. `Reach` is set first because it is the
        // lower bound for `FarReach`.
        view.Reach = Clamp(atmosphere.FogEnd, near, view.Reach);
        view.FarReach = Clamp(atmosphere.FogEnd * std::max(atmosphere.FarSight, 1.0f), view.Reach, view.FarReach);
    }
    return view;
}

View MainViewOf(const Camera& camera) {
    View view = ViewOf(camera);
    for (const Camera* other : RenderScene::Instance().Cameras) {
        // Layers that an overlay camera draws are taken from the main view, or they would appear
        // twice.
        if (other->IsOverlay)
            view.Layers.Bits &= ~other->Layers.Bits;
    }
    return view;
}

void Clear(Color color) {
    // glClear respects the depth mask, so with writes off the depth would stay as it was.
    glDepthMask(GL_TRUE);
    glClearColor(color.R, color.G, color.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

void WorldPass::Draw() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
        Clear(Colors::Black);
        return;
    }
    const View view = MainViewOf(*camera);
    m_lights.Gather(view, Quality::Current());
    m_painter.BeginFrame();
    // Has to come before the post pass begins, because it binds a framebuffer of its own.
    DrawShadow(view);

    m_post.Begin();
    Clear(Atmosphere::Current().FogColor);
    // The main view gets depths from 0.05 to 1 and the overlays those from 0 to 0.05, so overlays
    // win everywhere without a second clear.
    glDepthRangef(OverlayDepthShare, 1.0f);
    // The sky's shader also draws the glows, so it runs for them even without a sky.
    DrawView(view, Atmosphere::Current().HasSky || !m_lights.Glows().empty());
    DrawOverlays();
    glDepthRangef(0.0f, 1.0f);

    // Before Finish, whose full-screen triangle must not meet the depth test, culling or sampler
    // objects of the world.
    m_painter.EndFrame();
    m_post.Finish(view.GetLens());
}

void WorldPass::WarmUp() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    m_queue.Begin(MainViewOf(*camera));
    RenderScene::Instance().CollectAll(m_queue);
    Effects::SubmitSamples(m_queue);
    m_painter.WarmUp(m_queue.Opaque());
    m_painter.WarmUp(m_queue.Blended());
    m_post.WarmUp();
}

void WorldPass::Upload() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    m_queue.Begin(MainViewOf(*camera));
    RenderScene::Instance().CollectAll(m_queue);
    SurfacePainter::Upload(m_queue.Opaque());
    SurfacePainter::Upload(m_queue.Blended());
}

void WorldPass::DrawShadow(const View& main) {
    if (!m_lights.ShadowView())
        return;
    const int size = Quality::Current().ShadowSize;
    const gl::RenderTarget& map = gl::Provide(m_shadowMap, {.Size = {size, size}, .HasColor = false});
    map.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);

    // The overlay's layers are left out: the hand that holds the torch would black out its beam.
    View view = *m_lights.ShadowView();
    view.Layers = main.Layers;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(ShadowSlopeBias, ShadowBias);
    DrawView(view, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Neither materials nor drawables' own textures use this unit, so one binding serves all later
    // views of the frame.
    map.DepthTexture().Bind(TextureUnit::Shadow);
}

void WorldPass::DrawView(const View& view, bool hasSky) {
    m_queue.Begin(view);
    RenderScene::Instance().Collect(m_queue);

    m_painter.BeginView(view);
    // The sky goes between the two: after opaque surfaces, to fill only what they left open, and
    // before blended ones, which write no depth and would be painted over.
    m_painter.Paint(m_queue.Opaque());
    if (hasSky)
        m_painter.PaintSky();
    m_painter.Paint(m_queue.Blended());
}

void WorldPass::DrawOverlays() {
    // All overlays share this strip with no clear in between, so they are depth-tested against
    // each other. Draw restores the full range.
    glDepthRangef(0.0f, OverlayDepthShare);
    for (const Camera* camera : RenderScene::Instance().Cameras) {
        if (camera->IsOverlay)
            DrawView(ViewOf(*camera), false);
    }
}

}  // namespace hg
