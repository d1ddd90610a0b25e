/*
 * Turns queued key and scroll events into frames of game time and checks what the player's values
 * and activities make of them. Each test starts from a freshly loaded player, and Set holds or
 * releases one key and runs the frame that takes it in. Keys stay down until they are released, so
 * later steps build on earlier ones.
 */
#include "framework/core/input/PlayerInput.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace hg {
namespace {

/// A player with nothing but its input, who approves of every request.
class PlayerInputTest : public GameTest {
protected:
    PlayerInputTest() { Load(); }

    // Can be called again to start over with other keyboard settings. Tryers and listeners belong
    // to the player of one load, so they have to be added anew each time.
    void Load(std::string_view keyboardFields = "{}") {
        LoadScene(fmt::format(
            R"({{"name": "P", "components": {{"Player": {{}}, "PlayerInput_PC": {}, "PlayerInput_Mobile": {{}}}}}})",
            keyboardFields));
        m_player = At<Player>("P");
        for (Activity* activity : {&m_player->Run, &m_player->Aim, &m_player->Healing, &m_player->AntiradUse})
            activity->AddStartTryer([] { return true; });
        RunFrames();
    }

    void Set(Key key, bool isDown) {
        // Events queued before this call are taken in by the same frame, which lets a test combine
        // a scroll with a key.
        Input::Queue(KeyEvent{key, isDown});
        RunFrames();
    }

    Ref<Player> m_player;
};

TEST_F(PlayerInputTest, ALockedViewLetsOnlyTheWheelThrough) {
    Set(Key::W, true);
    m_player->ViewLocked.Set(true);
    Input::Queue(ScrollEvent{2.0f});
    Set(Key::MouseRight, true);
    EXPECT_EQ(m_player->MoveInput.Get(), Vector2());
    EXPECT_FALSE(m_player->Aim.Active());
    // Two notches of the wheel arrive as 0.2.
    EXPECT_FLOAT_EQ(m_player->ScrollValue.Get(), 0.2f);
}

TEST_F(PlayerInputTest, RunningNeedsForwardInputAndGivesWayToFighting) {
    Set(Key::LeftShift, true);
    EXPECT_FALSE(m_player->Run.Active());
    Set(Key::W, true);
    for (const Key fight : {Key::MouseLeft, Key::MouseRight}) {
        // Shift and W stay down throughout, so on the second pass this also shows that running
        // resumes one frame after the fight key is released.
        EXPECT_TRUE(m_player->Run.Active());
        Set(fight, true);
        RunFrames();
        EXPECT_FALSE(m_player->Run.Active());
        Set(fight, false);
    }
}

TEST_F(PlayerInputTest, AHeldButtonUsesOnceAndThenContinuously) {
    std::string uses;
    m_player->UseOnce.AddListener([&uses] { uses += 'o'; });
    m_player->UseContinuously.AddListener([&uses] { uses += 'c'; });
    Set(Key::MouseLeft, true);
    // The press frame gives 'o', these two frames give one 'c' each, and the release frame adds
    // nothing.
    RunFrames(2);
    Set(Key::MouseLeft, false);
    EXPECT_EQ(uses, "occ");
}

TEST_F(PlayerInputTest, AimingBlocksHealingButNotTheAntiradWhichEndsAtOnce) {
    Set(Key::MouseRight, true);
    Set(Key::H, true);
    Set(Key::B, true);
    EXPECT_FALSE(m_player->Healing.Active());
    // An end time above zero proves that the use had started. Active() being false would also hold
    // if it never had.
    EXPECT_GT(m_player->AntiradUse.EndTime(), 0.0f);
    EXPECT_FALSE(m_player->AntiradUse.Active());
}

TEST_F(PlayerInputTest, TheDebugKeysWorkOnlyWhereTheSceneAsksForThem) {
    // Shared by both passes, so the final comparison also proves that the pass without debug keys
    // added nothing.
    std::vector<float> changes;
    for (const bool isOn : {false, true}) {
        Load(isOn ? R"({"m_DebugKeys": true})" : "{}");
        m_player->ChangeHealth.SetTryer([&changes](const HealthEventData& data) {
            changes.push_back(data.Delta);
            return true;
        });
        m_player->ChangeRadiation.SetTryer([&changes](const RadiationEventData& data) {
            changes.push_back(data.Value);
            return true;
        });
        for (const Key key : {Key::K, Key::L}) {
            Set(key, true);
            Set(key, false);
        }
    }
    EXPECT_EQ(changes, (std::vector{-15.0f, -5.0f}));
}

TEST_F(PlayerInputTest, ARespawnSwitchesToTheChosenInput) {
    Set(Key::W, true);
    m_player->MobileController = true;
    // The flag alone changes nothing: the keyboard is still read, and its vertical is 1.
    RunFrames();
    EXPECT_EQ(m_player->CurrentInput->GetVertical(), 1.0f);

    m_player->Respawn.Send();
    RunFrames();
    // W is still held, so a zero here means that the other input has taken over.
    EXPECT_EQ(m_player->CurrentInput->GetVertical(), 0.0f);
    EXPECT_EQ(m_player->MoveInput.Get(), Vector2());
}

}  // namespace
}  // namespace hg
