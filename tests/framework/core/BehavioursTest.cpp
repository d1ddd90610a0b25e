/*
 * Runs the framework's behaviours in small scenes over simulated time. Each test loads its objects
 * from text, calls a component or queues input, lets seconds or frames pass and then checks the
 * light, body or player affected. Time moves only through these runs, so the moments checked are
 * exact sums of the steps before them.
 */
#include "engine/host/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/core/behaviours/LightEffect.h"
#include "framework/core/entity/Player.h"
#include "framework/core/game/GameManager.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace hg {
namespace {

using BehavioursTest = GameTest;

TEST_F(BehavioursTest, APulsePlayedOnceSwellsAndThenFadesOutByItself) {
    LoadScene(R"({"name": "Flash", "components": {"Light": {}, "LightEffect": {
        "m_Intensity": 2, "m_Pulse": {"Enabled": true, "Duration": 1, "IntensityAmplitude": 0.5}}}})");
    const Light& light = At<Light>("Flash");
    EXPECT_FALSE(light.IsEnabled());

    At<LightEffect>("Flash").Play(false);
    // Halfway through its second the pulse peaks at 2 * (1 + 0.5) = 3. At 1.25 s it has been over
    // for a quarter of a second and the fade has halved the 2 to about 1; by 1.55 s the light is
    // off.
    RunSeconds(0.5f);
    EXPECT_NEAR(light.Intensity, 3.0f, 0.01f);
    RunSeconds(0.75f);
    EXPECT_NEAR(light.Intensity, 1.0f, 0.1f);
    RunSeconds(0.3f);
    EXPECT_FALSE(light.IsEnabled());
}

TEST_F(BehavioursTest, AnUnfinishedFadeDoesNotUndoTheNextRequest) {
    LoadScene(R"({"name": "Torch", "components": {"Light": {}, "LightEffect": {"m_PlayOnAwake": true}}})");
    LightEffect& effect = At<LightEffect>("Torch");
    RunSeconds(0.2f);
    effect.Stop(false);
    RunSeconds(1.0f);
    EXPECT_EQ(At<Light>("Torch").Intensity, 0.0f);

    effect.Stop(true);
    // Both requests come in the same frame and the later one has to win. A fade left over from
    // either stop would pull the light below 1.
    effect.Play(true);
    RunSeconds(2.0f);
    EXPECT_EQ(At<Light>("Torch").Intensity, 1.0f);
}

TEST_F(BehavioursTest, LightsWithFadesAndPulsesOfNoLengthStayFiniteWhileTimeStandsStill) {
    LoadScene(R"({"name": "Lamp", "components": {"Light": {}, "LightEffect": {"m_FadeInTime": 0, "m_FadeOutTime": 0,
        "m_Pulse": {"Enabled": true, "Mode": "Loop", "IntensityAmplitude": 1}}}})");
    // With no time passing and fades of no length, a plain division would be 0 / 0. The NaN would
    // fail the comparison below, as it equals nothing.
    Time::SetScale(0.0f);
    LightEffect& effect = At<LightEffect>("Lamp");
    effect.Play(true);
    RunFrames(2);
    EXPECT_EQ(At<Light>("Lamp").Intensity, 1.0f);

    effect.Stop(true);
    RunFrames(2);
    EXPECT_FALSE(At<Light>("Lamp").IsEnabled());
}

TEST_F(BehavioursTest, TheMouseCarriesABodyUntilTheButtonIsLetGo) {
    LoadScene(R"({"name": "Eye", "components": {"Camera": {}}},
        {"name": "Box", "position": [0, 0, 4], "components": {"BoxCollider": {}, "RigidBody": {}, "Zv_DragObject": {}}})");
    Cursor::SetLocked(true);
    Input::Queue(KeyEvent{Key::LeftAlt, true});
    Input::Queue(KeyEvent{Key::MouseRight, true});
    // The body has to be caught while the eye still looks along z. The turn by 90 degrees then
    // swings the point 4 ahead from (0, 0, 4) to (4, 0, 0).
    RunFrames();
    At("Eye").GetTransform().SetEulerAngles({0, 90, 0});
    RunSeconds(1.0f);
    EXPECT_TRUE(Near(At("Box").GetTransform().Position(), {4, 0, 0}, 0.02f));

    Input::Queue(KeyEvent{Key::MouseRight, false});
    RunSeconds(1.0f);
    // Only the mouse button was released, with Alt still down, and that is enough to let the body
    // fall.
    EXPECT_LT(At("Box").GetTransform().Position().y, -1.0f);
}

TEST_F(BehavioursTest, TheFirstGameManagerOutlivesAReloadAndServesTheNewPlayer) {
    LoadScene(R"({"name": "Manager", "components": {"GameManager": {}}},
                 {"name": "Spawn", "position": [1, 2, 3], "components": {"PlayerSpawnPoints": {}}},
                 {"name": "Player", "components": {"Player": {}}})");
    const Ref<GameManager> first = GameManager::Instance();
    const Ref<Player> oldPlayer = first->CurrentPlayer;
    first->StartGame(GameManager::ActiveScene);
    RunFrames(3);
    // The reload destroyed the old player, which empties this reference, while the manager stays
    // the same object. The second manager that came with the scene must be gone.
    EXPECT_FALSE(oldPlayer);
    EXPECT_THAT(Find::All<GameManager>(), testing::ElementsAre(first));

    first->SetPlayerPosition();
    EXPECT_TRUE(Near(At("Player").GetTransform().Position(), {1, 2, 3}));
    EXPECT_THROW(first->StartGame(0), std::out_of_range);
}

}  // namespace
}  // namespace hg
