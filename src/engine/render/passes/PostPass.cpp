/*
 * Sends the world either straight to the screen or into an offscreen target that is then drawn
 * onto the screen with effects. Begin makes that choice and stores it together with the effects,
 * and Finish relies on both, so each Finish needs a Begin before it, with the world drawn in
 * between.
 */
#include "engine/render/passes/PostPass.h"

#include "engine/host/Screen.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderScene.h"
#include "engine/render/gl/Draw.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

constexpr int ColorUnit = 0;
constexpr int DepthUnit = 1;
constexpr float FullSaturation = 100.0f;
constexpr std::uint64_t GrainPatterns = 64;

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

}  // namespace

void PostPass::Begin() {
    const QualityLevel& quality = Quality::Current();
    m_effects = CurrentEffects();
    // A reduced scale or multisampling needs the target even when no effect is on.
    m_isNeeded = m_effects.IsAny() || quality.RenderScale < 1.0f || quality.Samples > 1;
    if (!m_isNeeded) {
        BindScreen();
        return;
    }
    // Rounded up, so that a fraction never loses a pixel: a width of 1281 at half scale gives 641.
    const Vector2 size = Screen::Size() * quality.RenderScale;
    gl::Provide(m_target, {.Size = {CeilToInt(size.x), CeilToInt(size.y)}, .Samples = quality.Samples}).Bind();
}

void PostPass::Finish(const View::Lens& lens) {
    if (!m_isNeeded)
        return;
    const DepthOfField& blur = m_effects.Blur;
    m_target->Resolve(blur.Active);
    BindScreen();

    const gl::Program& program = ProgramFor(blur.Active);
    program.Use();
    program.SetSampler("uPicture", ColorUnit);
    program.SetSampler("uDepth", DepthUnit);
    // Saturation was clamped to between -100 and 100, so the factor runs from 0 to 2; 25 gives
    // 1.25.
    program.Set("uSaturation", 1.0f + m_effects.Saturation / FullSaturation);
    program.Set("uVignette", m_effects.Vignette);
    program.Set("uGrain", m_effects.Grain);
    // The remainder keeps the number small enough for a float to hold exactly; frame 130 gets
    // pattern 2.
    program.Set("uGrainPattern", static_cast<float>(Time::FrameNumber() % GrainPatterns));
    program.Set("uDepthRange", Vector3(lens.Near, lens.Far, OverlayDepthShare));
    program.Set("uBlurDistances", Vector2(blur.SharpDistance, blur.BlurredDistance));
    // Shrinking the horizontal radius by height over width keeps the blur round: on 1920 by 1080
    // it is 0.5625 of the vertical one.
    program.Set("uBlurRadius", Vector2(Screen::Size().y / Screen::Size().x, 1.0f) * blur.Radius);

    m_target->ColorTexture().Bind(ColorUnit);
    m_target->DepthTexture().Bind(DepthUnit);
    m_noVertices.Bind();
    gl::DrawVertices(GL_TRIANGLES, 0, 3);
}

// Makes both programs ahead of time, so that blur switching on does not compile one in the middle
// of play.
void PostPass::WarmUp() {
    ProgramFor(false);
    ProgramFor(true);
}

// The last volume in the list wins outright; volumes are not mixed. Without a volume, or if the
// last has no profile, the effects keep their defaults.
PostPass::Effects PostPass::CurrentEffects() {
    const std::vector<PostProcessingVolume*>& volumes = RenderScene::Instance().Volumes;
    if (volumes.empty() || !volumes.back()->Profile)
        return {};
    const PostProcessingProfile& profile = *volumes.back()->Profile;
    const bool hasFilmLook = Quality::Current().HasFilmLook;
    return {
        .Blur = profile.DepthOfField.value_or(DepthOfField()),
        .Saturation = Clamp(profile.ColorGrading.value_or(ColorGrading()).Saturation, -FullSaturation, FullSaturation),
        .Vignette = hasFilmLook ? profile.Vignette : 0.0f,
        .Grain = hasFilmLook ? profile.Grain : 0.0f,
    };
}

const gl::Program& PostPass::ProgramFor(bool hasBlur) {
    std::optional<gl::Program>& program = hasBlur ? m_blurProgram : m_sharpProgram;
    if (!program)
        program.emplace("shaders/screen.vert", "shaders/post.frag",
                        std::array{std::string(hasBlur ? "BLUR" : "SHARP")});
    return *program;
}

}  // namespace hg
