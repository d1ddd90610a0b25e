/*
 * Runs particle systems and trails from short scene texts and checks their counts, bounds and
 * pictures after a set time. Most tests read the state straight from the component, whereas the
 * last one needs a window, since it counts draws and reads pixels. Lifetimes are chosen against
 * the running time, so that a count shows either what was emitted or what has died.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/WindowTest.h"

#include <fmt/core.h>

namespace hg {
namespace {

class Particles : public EngineTest {
protected:
    // The fields are pasted into the component's JSON as they are, so they need commas between
    // them but none at the end.
    ParticleSystem& Load(std::string_view fields) {
        LoadScene(fmt::format(R"({{"name": "Effect", "components": {{"ParticleSystem": {{{}}}}}}})", fields));
        return At<ParticleSystem>("Effect");
    }
};

TEST_F(Particles, EmitByBurstAndRate) {
    // A rate of 21 for half a second gives 10.5, of which 10 whole particles appear. The looping
    // burst of 3 falls at 0, 0.3, 0.6 and 0.9 s, which makes 12.
    const struct {
        const char* Fields;
        int AfterOneSecond;
    } cases[] = {
        {R"("Burst": 7)", 7},
        {R"("Rate": 21, "Duration": 0.5)", 10},
        {R"("Burst": 3, "Duration": 0.3, "IsLooping": true)", 12},
        {R"("Burst": 50, "Rate": 1e9, "MaxParticles": 20)", 20},
        {R"("Burst": 7, "PlaysOnEnable": false)", 0},
    };
    for (const auto& [fields, expected] : cases) {
        // A lifetime of 5 s keeps particles from dying within the second, so the count equals the
        // number emitted.
        const ParticleSystem& system = Load(fmt::format(R"("Lifetime": 5, {})", fields));
        RunSeconds(1.0f);
        EXPECT_EQ(system.ParticleCount(), expected) << fields;
    }
}

TEST_F(Particles, FlyFallAndSlowDownInTheirSpace) {
    // After a second at 2 m/s, gravity has pulled by 9.8 / 2 = 4.9 m, and a drag of 10 has limited
    // the way to about 2 / 10 = 0.2 m.
    const struct {
        const char* Fields;
        Vector3 Expected;
    } cases[] = {
        {R"("SpeedMultiplier": 2)", {0, 0, 4}},
        {R"("Gravity": 1)", {0, -4.9f, 2}},
        {R"("Drag": 10)", {0, 0, 0.2f}},
        {R"("IsLocal": true)", {5, 0, 2}},
    };
    for (const auto& [fields, expected] : cases) {
        ParticleSystem& system = Load(fmt::format(R"("Burst": 1, "Angle": 0, "Speed": 2, "Lifetime": 5, {})", fields));
        // The burst must happen before the move: a particle in world space then stays at x = 0,
        // while a local one is carried to x = 5.
        RunFrames();
        system.GetTransform().SetPosition({5, 0, 0});
        RunSeconds(1.0f);
        EXPECT_LT(Distance(system.WorldBounds().Center(), expected), 0.15f) << fields;
    }
}

TEST_F(Particles, PlayAndStopReachTheSystemsBelowAndLetParticlesLiveOut) {
    LoadScene(R"({"name": "Fire", "components": {"ParticleSystem": {"PlaysOnEnable": false}}, "children": [
        {"name": "Smoke", "components": {"ParticleSystem": {"PlaysOnEnable": false, "IsLooping": true, "Burst": 4}}}]})");
    auto& fire = At<ParticleSystem>("Fire");
    auto& smoke = At<ParticleSystem>("Fire/Smoke");
    EXPECT_FALSE(smoke.IsAwake());

    fire.Play();
    // Smoke was already started through its parent; the count of 4 shows that this second call
    // adds no further burst.
    smoke.Play();
    RunFrames();
    EXPECT_EQ(smoke.ParticleCount(), 4);

    fire.Stop();
    // At a time scale of zero the particles must not age, however long the frames run on.
    Time::SetScale(0.0f);
    RunSeconds(2.0f);
    EXPECT_EQ(smoke.ParticleCount(), 4);
    Time::SetScale(1.0f);
    // Smoke loops, so it can fall asleep only because the stop reached it from its parent and its
    // last particles have died.
    RunSeconds(1.1f);
    EXPECT_FALSE(smoke.IsAwake());
}

TEST_F(Particles, TidyUpAndLeaveTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    // This is the first number after the seed. The final line must draw the same one, which fails
    // if the effect took any from the shared generator.
    const float expected = Random::Value();
    Random::Seed(5);

    // A Ref is held because the system destroys its own object, and the Ref must then test as
    // empty.
    const Ref<ParticleSystem> system = Load(R"("Burst": 9, "Duration": 0, "DestroysObject": true)");
    RunFrames();
    system->Object().SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    system->Object().SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(system->ParticleCount(), 9);
    RunSeconds(0.6f);
    EXPECT_FALSE(system);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(Particles, ATrailCoversTheRecentWayAndStartsAfresh) {
    LoadScene(R"({"name": "Arrow", "components": {"Trail": {"Lifetime": 0.25}}})");
    auto& trail = At<Trail>("Arrow");
    for (int frame = 0; frame < 60; ++frame) {
        trail.GetTransform().SetPosition(Axis::Forward * static_cast<float>(frame));
        RunFrames();
    }
    // At one metre a frame, 0.25 s covers about 15 frames of a sixtieth of a second, and so about
    // 15 m.
    EXPECT_NEAR(trail.WorldBounds().Size().z, 14.5f, 1.0f);

    trail.SetEnabled(false);
    trail.SetEnabled(true);
    RunFrames();
    EXPECT_LT(trail.WorldBounds().Size().z, 0.1f);
}

using ParticlePictures = WindowTest;

TEST_F(ParticlePictures, NeighboursShareOneDrawAndAllShow) {
    const auto flash = [](std::string_view name, float x, std::string_view color) {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0, 4], "components": {{"ParticleSystem": {{
            "PlaysOnEnable": false, "IsAdditive": true, "Burst": 1, "Speed": 0, "Size": 1, "Colors": ["{}"]}}}}}})",
                           name, x, color);
    };
    // With no sky and black fog, additive colours land on black and can be compared exactly.
    LoadScene(fmt::format(R"({{"name": "Eye", "components": {{"Camera": {{}},
        "SceneAtmosphere": {{"HasSky": false, "FogColor": "#000000"}}}}}}, {}, {})",
                          flash("Left", -2, "#FF0000"), flash("Right", 2, "#00FF00")));
    RunFrames();
    const int idleDraws = Graphics::Statistics().DrawCalls;

    At<ParticleSystem>("Left").Play();
    At<ParticleSystem>("Right").Play();
    RunFrames();
    const Picture picture = Graphics::ReadPicture();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, idleDraws + 1);
    // Columns 82 and 238 lie 78 to either side of column 160, as the flashes lie 2 m to either
    // side of the camera's axis.
    EXPECT_EQ(picture.At(82, 90), (Color32{255, 0, 0}));
    EXPECT_EQ(picture.At(238, 90), (Color32{0, 255, 0}));
}

}  // namespace
}  // namespace hg
