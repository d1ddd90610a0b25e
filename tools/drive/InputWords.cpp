/*
 * Turns the script words for keys, mouse, fingers and buttons into steps that queue input. Words
 * and numbers are checked while the line is read; whatever depends on the scene or on the current
 * input is checked when the step runs. After each event the step runs frames, so the game has
 * reacted before the next event or line.
 */
#include "drive/Controls.h"
#include "drive/Errors.h"
#include "drive/Line.h"
#include "drive/Lookup.h"
#include "drive/Playthrough.h"
#include "drive/Words.h"
#include "engine/base/Text.h"
#include "engine/data/Codec.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Element.h"

namespace hg {
namespace {

/// Runs the frame in which the event counts, so that the next line sees what came of it.
void Send(const InputEvent& event, Playthrough& playthrough) {
    Input::Queue(event);
    playthrough.RunFrames();
}

// Accepts the names that the Key type itself reads, and makes an unknown one a mistake of the
// script.
Key KeyNamed(const std::string& name) {
    try {
        return static_cast<Key>(EnumType<Key>::Instance().Read(name));
    } catch (const DataError&) {
        throw BadScript(fmt::format("there is no key '{}'", name));
    }
}

Step ReadStroke(Key key, Line& line) {
    // A tap does both halves with frames between them, so the game sees the key held. After "down"
    // the key stays down until a later line lets it go.
    return [key, stroke = line.TakeOneOf({"down", "up", "tap"})](Playthrough& playthrough) {
        if (stroke != "up") {
            QueueKeystroke(key, true);
            playthrough.RunFrames();
        }
        if (stroke != "down") {
            QueueKeystroke(key, false);
            playthrough.RunFrames();
        }
    };
}

Step ReadMouseMove(Line& line) {
    // Braces evaluate from left to right, which keeps DX ahead of DY on the line.
    const Vector2 delta{line.TakeNumber("DX"), line.TakeNumber("DY")};
    return [delta](Playthrough& playthrough) {
        const Vector2 aim = Input::MousePosition() + delta;
        // Only the position is kept on the screen. From x 10, a move by -50 ends at 0 but still
        // reports -50, so a view that follows the movement turns the whole way.
        const Vector2 position(Clamp(aim.x, 0.0f, Screen::Size().x), Clamp(aim.y, 0.0f, Screen::Size().y));
        Send(MouseMoveEvent{position, delta}, playthrough);
    };
}

int TakeFingerIndex(Line& line) {
    const std::optional<int> index = ParseInt(line.TakeWord("a finger's number"));
    if (!index || *index < 0)
        throw BadScript("a finger's number is a whole number from 0");
    return *index;
}

void RequireFinger(int index, bool onScreen) {
    const Finger* finger = Input::FindFinger(index);
    // A finger that is leaving counts as gone, so its number may be put down again.
    if ((finger && !finger->IsLeaving()) != onScreen)
        throw BadScript(fmt::format("finger {} is {} down", index, onScreen ? "not" : "already"));
}

int FirstFreeFinger() {
    int index = 0;
    // This also passes over fingers that are just leaving, so a press gets a number that is not in
    // use at all.
    while (Input::FindFinger(index))
        ++index;
    return index;
}

Vector2 CentreOf(const SceneObject& object) {
    const Ref<Element> element = object.Get<Element>();
    // An object that can never be clicked is the script's mistake, while one that is merely
    // inactive is the game's failure.
    if (!element)
        throw BadScript(fmt::format("'{}' is no element of the interface", object.Location()));
    if (!object.IsActive())
        throw Failure(fmt::format("'{}' is not active", object.Location()));
    return element->ScreenCenter();
}

}  // namespace

Step ReadKey(Line& line) {
    return ReadStroke(KeyNamed(line.TakeWord("a key's NAME")), line);
}

Step ReadMouse(Line& line) {
    const std::string what = line.TakeOneOf({"move", "left", "right", "scroll"});
    if (what == "move")
        return ReadMouseMove(line);
    if (what == "scroll") {
        const ScrollEvent scroll{line.TakeNumber("NOTCHES")};
        return [scroll](Playthrough& playthrough) { Send(scroll, playthrough); };
    }
    return ReadStroke(what == "left" ? Key::MouseLeft : Key::MouseRight, line);
}

Step ReadFinger(Line& line) {
    const int index = TakeFingerIndex(line);
    const std::string what = line.TakeOneOf({"down", "move", "up"});

    // Lifting takes no position, so "up" must be the last word on its line.
    FingerPhase phase = FingerPhase::Up;
    Vector2 fraction;
    if (what != "up") {
        phase = what == "down" ? FingerPhase::Down : FingerPhase::Held;
        fraction = {line.TakeNumberWithin("X", 0.0f, 1.0f), line.TakeNumberWithin("Y", 0.0f, 1.0f)};
    }
    return [index, phase, fraction](Playthrough& playthrough) {
        // Going down needs a finger that is off the screen; moving and lifting need one that is on
        // it.
        RequireFinger(index, phase != FingerPhase::Down);
        // Scripts give fractions, so they hold for any screen size: 0.5 and 0.5 on a screen of 800
        // by 600 is the point 400, 300.
        Send(FingerEvent{index, phase, fraction * Screen::Size()}, playthrough);
    };
}

Step ReadClick(Line& line) {
    return [object = line.TakeWord("an OBJECT")](Playthrough& playthrough) {
        // Looked up when the step runs, so the object may be created by earlier lines.
        const Vector2 centre = CentreOf(LookUpObject(object));
        // The pointer arrives a frame before the button goes down, so the interface can notice
        // what is under it first.
        Send(MouseMoveEvent{centre, centre - Input::MousePosition()}, playthrough);
        Send(KeyEvent{Key::MouseLeft, true}, playthrough);
        Send(KeyEvent{Key::MouseLeft, false}, playthrough);
    };
}

Step ReadPress(Line& line) {
    return [object = line.TakeWord("an OBJECT")](Playthrough& playthrough) {
        const Vector2 centre = CentreOf(LookUpObject(object));
        // Chosen at play time, so a press does not disturb fingers that the script holds down.
        const int index = FirstFreeFinger();
        Send(FingerEvent{index, FingerPhase::Down, centre}, playthrough);
        Send(FingerEvent{index, FingerPhase::Up, centre}, playthrough);
    };
}

}  // namespace hg
