/*
 * Checks the frame of the HUD: how elements are attached to the player, the black fade, messages,
 * subtitles, the radiation effect and pausing. The tests load the display, raise an event or call
 * a component, let simulated time pass where something fades, and compare alpha, text or
 * visibility. Two of them add children of their own to the display, to watch the order of
 * attachment and the closing of panels.
 */
#include "HudTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/host/Cursor.h"
#include "engine/scene/ComponentType.h"
#include "framework/core/game/PlayerOptions.h"
#include "framework/hud/displays/RadiationDisplayer.h"
#include "framework/hud/frame/MessageDisplayer.h"
#include "framework/hud/frame/Panel.h"
#include "framework/hud/frame/PauseMenu.h"
#include "framework/hud/frame/SubtitlesUI.h"
#include "framework/hud/frame/UIManager.h"

namespace hg {
namespace {

// Shared by all probes, so that one string shows the order across objects. It outlives a scene and
// has to be cleared before each attachment under test.
std::string calls;

class AttachmentProbe final : public UserInterfaceBehaviour {
    void OnAttachment() override { calls += "prepare " + Object().Name() + ", "; }
    void OnPostAttachment() override { calls += "listen " + Object().Name() + ", "; }
};

using FrameTest = HudTest;

TEST_F(FrameTest, EveryElementIsPreparedBeforeAnyListens) {
    // The scene refers to the probe by name, so the type has to be registered before Load.
    ComponentTypes::Register<AttachmentProbe>();
    calls.clear();
    Load(R"("children": [{"name": "A", "components": {"AttachmentProbe": {}}},
                         {"name": "B", "active": false, "components": {"AttachmentProbe": {}}}])");
    // B is inactive and still gets both calls. Since the last "prepare" comes before the first
    // "listen", an element may count on the others being prepared once it starts to listen.
    EXPECT_EQ(calls, "prepare A, prepare B, listen A, listen B, ");

    calls.clear();
    // This probe is missing from the second list, so attaching again does not pick up elements
    // added after loading. The display is switched off first to show that attaching turns it on.
    At("Hud/Damage").Add<AttachmentProbe>();
    At("Hud").SetActive(false);
    At<UIManager>("Hud").AttachToPlayer(ThePlayer());
    EXPECT_EQ(calls, "prepare A, prepare B, listen A, listen B, ");
    EXPECT_TRUE(At("Hud").IsActive());
}

TEST_F(FrameTest, TheScreenOpensFromBlackAndDeathInterruptsThat) {
    Load();
    const Image& black = At<Image>("Hud/Fade");
    RunSeconds(0.9f);
    EXPECT_EQ(black.Alpha(), 1.0f);
    RunSeconds(1.1f);
    // The black holds for most of the first second and is a little under half gone after two. The
    // tolerance leaves room for the frames Load has already run.
    EXPECT_NEAR(black.Alpha(), 0.55f, 0.03f);

    // Death comes in the middle of the opening fade, so the black must turn round from about 0.55
    // instead of clearing further.
    ThePlayer().Death.Send();
    RunSeconds(1.1f);
    EXPECT_EQ(black.Alpha(), 1.0f);

    ThePlayer().Respawn.Send();
    RunSeconds(2.6f);
    EXPECT_GT(black.Alpha(), 0.0f);
    RunSeconds(0.3f);
    EXPECT_EQ(black.Alpha(), 0.0f);
}

TEST_F(FrameTest, MessagesQueueUpInCapitalsAndFadeAway) {
    Load();
    MessageDisplayer::Instance()->PushMessage("заперто");
    MessageDisplayer::Instance()->PushMessage("Faint", {1.0f, 0.0f, 0.0f, 0.5f});
    // Child 0 is not one of the messages, hence the indices 1 and 2. Ref is used because the
    // objects are destroyed during the test and a Ref then turns false.
    const Ref<SceneObject> first = At("Hud/Messages").GetTransform().Child(1).Object();
    const Ref<SceneObject> second = At("Hud/Messages").GetTransform().Child(2).Object();
    EXPECT_EQ(first->GetInChildren<Label>()->Text(), "ЗАПЕРТО");
    EXPECT_EQ(first->Get<ElementGroup>()->Alpha(), 1.0f);
    // The label stays opaque; the 0.5 of the requested colour goes to the group, where it is
    // checked below.
    EXPECT_EQ(second->GetInChildren<Label>()->GetColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));

    RunSeconds(2.9f);
    EXPECT_EQ(second->Get<ElementGroup>()->Alpha(), 0.5f);
    RunSeconds(2.0f);
    // After 4.9 seconds the faint message is gone although it was pushed last: it fades from 0.5
    // and so runs out before the one that fades from 1.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    RunSeconds(1.6f);
    EXPECT_FALSE(first);
}

TEST_F(FrameTest, SubtitlesStayHiddenWhenSwitchedOff) {
    Load();
    SubtitlesUI& subtitles = At<SubtitlesUI>("Hud/Subtitles");
    subtitles.ShowPhrase("Run");
    EXPECT_EQ(AlphaOf("Hud/Subtitles"), 1.0f);
    subtitles.HidePhrase();
    EXPECT_EQ(AlphaOf("Hud/Subtitles"), 0.0f);

    struct NoSubtitles final : PlayerOptions {
        bool ShowsSubtitles() const override { return false; }
    };
    // Static, because Install receives a reference and the object must outlive the call.
    static const NoSubtitles NoSubtitlesOptions;
    const PlayerOptions& usual = PlayerOptions::Current();
    PlayerOptions::Install(NoSubtitlesOptions);
    subtitles.ShowPhrase("Hide");
    // The options are reached through a static call, so the usual ones go back as soon as the
    // phrase has been handled.
    PlayerOptions::Install(usual);
    EXPECT_EQ(AlphaOf("Hud/Subtitles"), 0.0f);
    // The phrase is still written to the label; only the group's alpha keeps it from sight.
    EXPECT_EQ(TextOf("Hud/Subtitles/Text"), "Hide");
}

TEST_F(FrameTest, RadiationShowsAboveOneAndItsEffectOutlastsTheLastDose) {
    Load();
    ThePlayer().Radiation.Set(1.0f);
    // A dose of exactly 1 is not enough for the warning.
    EXPECT_FALSE(At("Hud/Vitals/Radiation/Warning").IsActive());
    ThePlayer().Radiation.Set(1.5f);
    EXPECT_TRUE(At("Hud/Vitals/Radiation/Warning").IsActive());

    At<RadiationDisplayer>("Hud/Radiation").UseEffect(true);
    // One call keeps picture and sound at full for at least 58 frames, and both are off by frame
    // 70.
    RunFrames(58);
    EXPECT_TRUE(At<Image>("Hud/Radiation").IsEnabled());
    EXPECT_EQ(At<AudioSource>("Hud/Radiation").Volume(), 1.0f);
    RunFrames(12);
    EXPECT_FALSE(At<Image>("Hud/Radiation").IsEnabled());
    EXPECT_EQ(At<AudioSource>("Hud/Radiation").Volume(), 0.0f);
}

TEST_F(FrameTest, EscapePausesAndResumingClosesBothPanels) {
    // The menu's paths are relative to its own object: "." is the panel beside it and "../Maps"
    // its sibling.
    Load(R"("children": [{"name": "Maps", "components": {"Panel": {}}},
                         {"name": "Pause", "components": {"Panel": {},
                             "UserInterface::PauseMenu": {"m_Panel": ".", "m_MapSelectionPanel": "../Maps"}}}])");
    SetKey(Key::Escape, true);
    EXPECT_TRUE(ThePlayer().Pause.Active());
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(At<Panel>("Hud/Pause").IsVisible());
    EXPECT_EQ(AlphaOf("Hud/Crosshair"), 0.0f);
    At<UserInterface::PauseMenu>("Hud/Pause").ToggleMapSelection();
    EXPECT_TRUE(At<Panel>("Hud/Maps").IsVisible());

    // The release makes the next key-down a new press. It has to be handled while the time scale
    // is 0.
    SetKey(Key::Escape, false);
    SetKey(Key::Escape, true);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(Cursor::IsLocked());
    EXPECT_FALSE(At<Panel>("Hud/Pause").IsVisible());
    // The map panel was opened from the menu, so resuming has to close it along with the menu.
    EXPECT_FALSE(At<Panel>("Hud/Maps").IsVisible());
    EXPECT_EQ(AlphaOf("Hud/Crosshair"), 1.0f);
}

}  // namespace

}  // namespace hg
