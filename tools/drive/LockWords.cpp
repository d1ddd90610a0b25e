#include "drive/Errors.h"
#include "drive/Line.h"
#include "drive/Lookup.h"
#include "drive/Playthrough.h"
#include "drive/Words.h"
#include "engine/base/Scalar.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Element.h"
#include "framework/core/entity/Player.h"
#include "framework/core/touch/Button.h"
#include "framework/core/touch/Touchpad.h"
#include "world/interaction/CombinationUnlockScreen.h"
#include "world/interaction/UnlockingScreen.h"

#include <fmt/format.h>

namespace hg {
namespace {

/// Frames that a lock may take before the word gives up.
constexpr int PatienceFrames = 600;

/// Pixels of one small movement of the hand, as a player feels a lock out.
constexpr float StepPixels = 4.0f;

/// Below this the pick's depth counts as settled on a pin.
constexpr float DepthTolerance = 0.2f;

/// Degrees from the zero at which a number wheel is left.
constexpr float WheelTolerance = 4.0f;

/// The finger that works a lock's pad or button; the first is left to the player's other uses.
constexpr int LockFinger = 7;
constexpr int TurnFinger = 8;

void Send(const InputEvent& event, Playthrough& playthrough) {
    Input::Queue(event);
    playthrough.RunFrames();
}

bool IsTouchPlayer() {
    const Ref<Player> player = Find::First<Player>();
    return player && player->MobileController;
}

template <class Screen>
Screen& LockScreen(const std::string& name) {
    Screen* screen = dynamic_cast<Screen*>(&LookUpComponent(name, TypeName<Screen>()));
    if (!screen || !screen->Object().IsActive())
        throw Failure(fmt::format("'{}' is not open", name));
    return *screen;
}

/// Moves the hand sideways by so many pixels. With keys and mouse it moves the mouse, dragging over the pad with the
/// left button when `dragsWithMouse`; on a touch screen it drags a finger over the pad.
class Hand {
public:
    Hand(Playthrough& playthrough, const Lookpad& pad, bool dragsWithMouse)
        : m_playthrough(playthrough), m_pad(pad), m_isTouch(IsTouchPlayer()), m_dragsWithMouse(dragsWithMouse) {}
    ~Hand() { LetGo(); }

    void Slide(float pixels) {
        if (!m_isTouch && !m_dragsWithMouse) {
            Move({Input::MousePosition().x + pixels, Input::MousePosition().y}, {pixels, 0.0f});
            return;
        }
        if (!m_isDown) {
            m_place = m_pad.Object().Get<Element>()->ScreenCenter();
            if (m_isTouch) {
                Send(FingerEvent{LockFinger, FingerPhase::Down, m_place}, m_playthrough);
            } else {
                Move(m_place, m_place - Input::MousePosition());
                Send(KeyEvent{Key::MouseLeft, true}, m_playthrough);
            }
            m_isDown = true;
        }
        m_place.x += pixels;
        if (m_isTouch)
            Send(FingerEvent{LockFinger, FingerPhase::Held, m_place}, m_playthrough);
        else
            Move(m_place, {pixels, 0.0f});
    }

    /// Lifts the finger or the button, and lets the frame see it go.
    void LetGo() {
        if (!m_isDown)
            return;
        m_isDown = false;
        if (m_isTouch)
            Send(FingerEvent{LockFinger, FingerPhase::Up, m_place}, m_playthrough);
        else
            Send(KeyEvent{Key::MouseLeft, false}, m_playthrough);
    }

private:
    void Move(Vector2 position, Vector2 delta) { Send(MouseMoveEvent{position, delta}, m_playthrough); }

    Playthrough& m_playthrough;
    const Lookpad& m_pad;
    bool m_isTouch;
    bool m_dragsWithMouse;
    Vector2 m_place;
    bool m_isDown = false;
};

/// Holds the turn, by the left button or by a finger on the screen's button.
void HoldTurn(Playthrough& playthrough, const UnlockingScreen& screen, bool isDown) {
    if (!IsTouchPlayer()) {
        Send(KeyEvent{Key::MouseLeft, isDown}, playthrough);
        return;
    }
    const Vector2 centre = screen.rotateButton->Object().Get<Element>()->ScreenCenter();
    Send(FingerEvent{TurnFinger, isDown ? FingerPhase::Down : FingerPhase::Up, centre}, playthrough);
}

void FeelForPin(Playthrough& playthrough, UnlockingScreen& screen) {
    Hand hand(playthrough, *screen.movement, false);
    for (int frame = 0; frame < PatienceFrames; ++frame) {
        const float gap = static_cast<float>(screen.neededDepth) - screen.currentDepth;
        if (std::abs(gap) < DepthTolerance)
            return;
        hand.Slide(gap > 0.0f ? StepPixels : -StepPixels);
        hand.LetGo();
    }
    throw Failure("the pick never reached its pin");
}

}  // namespace

Step ReadPick(Line& line) {
    return [name = line.TakeWord("an OBJECT")](Playthrough& playthrough) {
        UnlockingScreen& screen = LockScreen<UnlockingScreen>(name);
        FeelForPin(playthrough, screen);
        HoldTurn(playthrough, screen, true);
        for (int frame = 0; frame < PatienceFrames && !screen.IsUnlocked(); ++frame)
            playthrough.RunFrames();
        HoldTurn(playthrough, screen, false);
        if (!screen.IsUnlocked())
            throw Failure("the lock did not give");
    };
}

Step ReadDial(Line& line) {
    return [name = line.TakeWord("an OBJECT")](Playthrough& playthrough) {
        CombinationUnlockScreen& screen = LockScreen<CombinationUnlockScreen>(name);
        const CombinationUnlockScreen::RollerInfo& wheel = screen.rollers.at(screen.currentRollerID);
        Hand hand(playthrough, *screen.rotationPad, true);
        for (int frame = 0; frame < PatienceFrames; ++frame) {
            if (std::abs(wheel.Angle()) < WheelTolerance || screen.IsUnlocked())
                return;
            // Always one way: whichever way it turns, the zero comes round within a turn.
            hand.Slide(StepPixels);
        }
        throw Failure("the wheel never came round to 0");
    };
}

}  // namespace hg
