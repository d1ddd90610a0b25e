/*
 * Plays the part of a player's hands by queueing input events, either for keys and mouse or for
 * fingers on the touch controls. Both kinds remember what they hold down, so a caller may repeat
 * its wishes every frame. Turning is shared: the base class converts degrees to pixels with the
 * sensitivity of the device, and the device then drags by that many pixels.
 */
#include "drive/Controls.h"

#include "drive/Errors.h"
#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/ui/Element.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/core/touch/UIMobileControlls.h"

#include <optional>
#include <utility>

namespace hg {
namespace {

// At 60 frames per second this allows 12 degrees in a frame.
constexpr float TurnDegreesPerSecond = 720.0f;

/// What the key types on a US layout; 0 for nothing.
char32_t CharacterOf(Key key) {
    // A key whose name is a single character types that character in lower case, so W gives 'w'.
    // Of the longer names only Space types anything.
    const std::string name = ToLower(EnumType<Key>::Instance().Write(static_cast<std::int64_t>(key)).AsText());
    if (name.size() == 1)
        return static_cast<char32_t>(name.front());
    return key == Key::Space ? U' ' : 0;
}

class KeysAndMouse final : public Controls {
public:
    explicit KeysAndMouse(const MouseLook& look) : Controls(look) {}

    void SetWalking(bool isWalking) override { Hold(Key::W, isWalking, m_isWalking); }
    void SetFiring(bool isFiring) override { Hold(Key::MouseLeft, isFiring, m_isFiring); }
    void SetReloading(bool isReloading) override { Hold(Key::R, isReloading, m_isReloading); }

    // Hold queues nothing for a key that is already up, so this may be called at any time.
    void LetGo() override {
        SetWalking(false);
        SetFiring(false);
        SetReloading(false);
    }

private:
    float LookInputPerPixel() const override { return 0.1f; }
    // The pointer stays where it is and only the movement is reported, so a turn is not stopped by
    // the edge of the screen.
    void Drag(Vector2 pixels) override { Input::Queue(MouseMoveEvent{Input::MousePosition(), pixels}); }

    // Queues an event only when the state changes: asking to walk for ten frames in a row gives a
    // single key press.
    static void Hold(Key key, bool isDown, bool& wasDown) {
        if (std::exchange(wasDown, isDown) != isDown)
            Input::Queue(KeyEvent{key, isDown});
    }

    bool m_isWalking = false;
    bool m_isFiring = false;
    bool m_isReloading = false;
};

/// One finger, which knows whether it is on the screen.
class Thumb {
public:
    explicit Thumb(int index) : m_index(index) {}

    const std::optional<Vector2>& Position() const { return m_position; }

    void PutAt(Vector2 position) {
        // The first call puts the finger down, and later ones report it as held, at the same place
        // or a new one, until it is lifted.
        Input::Queue(FingerEvent{m_index, m_position ? FingerPhase::Held : FingerPhase::Down, position});
        m_position = position;
    }

    /// On the middle of a button, or off it.
    void HoldOn(const Component& button, bool isHeld) {
        if (isHeld)
            PutAt(Element::Of(button.Object()).ScreenRect().Center());
        else
            Lift();
    }

    void Lift() {
        // The finger leaves from where it was last put. One that is not on the screen queues
        // nothing.
        if (m_position)
            Input::Queue(FingerEvent{m_index, FingerPhase::Up, *m_position});
        m_position.reset();
    }

private:
    int m_index;
    std::optional<Vector2> m_position;
};

// Gives each control a finger of its own, so that walking, looking, firing and reloading can
// overlap.
class StickAndPad final : public Controls {
public:
    StickAndPad(const MouseLook& look, const UIMobileControlls& controls)
        : Controls(look),
          m_stick(controls.movementJoystick),
          m_pad(controls.lookpad),
          m_shotButton(controls.shotButton),
          m_reloadButton(controls.reloadButton) {}

    void SetWalking(bool isWalking) override {
        if (isWalking)
            m_left.PutAt(WalkingPlace());
        else
            m_left.Lift();
    }

    void SetFiring(bool isFiring) override { m_trigger.HoldOn(*m_shotButton, isFiring); }
    void SetReloading(bool isReloading) override { m_reload.HoldOn(*m_reloadButton, isReloading); }

    void LetGo() override {
        m_left.Lift();
        m_right.Lift();
        m_trigger.Lift();
        m_reload.Lift();
    }

private:
    float LookInputPerPixel() const override {
        // Passes a movement of one pixel through the scaling of gestures to learn what it is
        // worth. With UseDeltaTime the result depends on the length of the frame, and is 0 while
        // game time stands still.
        const float perPixel = Gestures::ScaledDelta({.Delta = {1.0f, 0.0f}}).x * m_pad->Sensetive;
        return m_pad->UseDeltaTime ? perPixel * Time::Delta() : perPixel;
    }

    /// A swipe starts at the middle of the pad, and starts over when it reaches the edge.
    void Drag(Vector2 pixels) override {
        const Rect area = Element::Of(m_pad->Object()).ScreenRect();
        // Only a finger that is already on the pad can turn the view. The calls that put it down
        // or lift it drop their pixels, so a caller has to keep asking until the view is where it
        // wants it.
        if (!m_right.Position())
            m_right.PutAt(area.Center());
        else if (area.Contains(*m_right.Position()))
            m_right.PutAt(*m_right.Position() + pixels);
        else
            m_right.Lift();
    }

    /// As far forward as the knob goes without breaking into a run.
    Vector2 WalkingPlace() const {
        constexpr float Notch = 0.01f;
        float reach = 1.0f;
        // Looks one notch ahead to keep a margin. If the curve rises above 1 just past 0.8, the
        // search comes down from 1 and stops at about 0.79. A curve that is above 1 everywhere
        // ends it near 0.
        while (reach > 0.0f && m_stick->reactionByDistance.Evaluate(reach + Notch) > 1.0f)
            reach -= Notch;
        return Vector2(m_stick->GetTransform().PointToWorld(Axis::Up * reach * m_stick->dragRadius));
    }

    Ref<FP_Joystick> m_stick;
    Ref<Lookpad> m_pad;
    Ref<Vexmark::UI::Button> m_shotButton;
    Ref<Vexmark::UI::Button> m_reloadButton;

    // Their numbers are clear of those that scripts use.
    Thumb m_left{100};
    Thumb m_right{101};
    Thumb m_trigger{102};
    Thumb m_reload{103};
};

}  // namespace

void QueueKeystroke(Key key, bool isDown) {
    if (const char32_t character = CharacterOf(key); isDown && character != 0)
        Input::Queue(TextEvent{character});
    Input::Queue(KeyEvent{key, isDown});
}

// The result keeps a reference to the look, which must outlive it. Touch controls are searched for
// only when the player uses them, and their absence is then a failure.
std::unique_ptr<Controls> Controls::For(const MouseLook& look) {
    if (!look.GetPlayer()->MobileController)
        return std::make_unique<KeysAndMouse>(look);
    const Ref<UIMobileControlls> controls = Find::First<UIMobileControlls>();
    if (!controls)
        throw Failure("the scene shows no touch controls");
    return std::make_unique<StickAndPad>(look, *controls);
}

void Controls::Turn(Vector2 degrees) {
    const float sensitivity = m_look.GetPlayer()->Aim.Active() ? m_look.m_AimSensitivity() : m_look.m_Sensitivity();
    const float degreesPerPixel = LookInputPerPixel() * sensitivity * m_look.SensitivityFactor;
    // Without this the division below would be by zero, as when game time is paused and the pad
    // scales by it.
    if (degreesPerPixel == 0.0f)
        return;
    // Limits pitch and yaw together, so a long turn keeps its direction. Unscaled time keeps the
    // speed the same when the game runs slow.
    const Vector2 step = ClampLength(degrees, TurnDegreesPerSecond * Time::UnscaledDelta());
    // Yaw becomes horizontal movement and pitch vertical, with its sign turned. At half a degree
    // per pixel, a step of 3 pitch and 6 yaw is a drag of 12 by -6.
    Drag(Vector2(step.y, -step.x) / degreesPerPixel);
}

}  // namespace hg
