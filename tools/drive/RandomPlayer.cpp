/*
 * Plays the running game with seeded random input, one frame at a time, and ends the run when
 * nothing visible changes for too long. A step first decides what to do if a decision is due, then
 * queues the releases and movements that the hands owe, runs one frame and watches the outcome.
 * Decisions put keys, fingers and mouse drift on record with the frame at which they end, and
 * later steps work through them. Everything is timed by the one frame counter, so the same limits
 * hold however fast the frames run. The hands are let go before a restart and when play ends.
 */
#include "drive/RandomPlayer.h"

#include "app/Game.h"
#include "drive/Controls.h"
#include "drive/Errors.h"
#include "drive/Playthrough.h"
#include "engine/host/Application.h"
#include "engine/host/Cursor.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/pointer/Receivers.h"
#include "framework/core/entity/Player.h"
#include "shell/ui/UIGroup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace hg {
namespace {

/// So long without a change that the player could see, outside a load, is a state that the player cannot leave.
constexpr float SecondsToBeStuck = 60.0f;
// The sight is costly to gather, since it searches the scene's elements and panels, so it is not
// taken on each frame.
constexpr float SecondsBetweenLooks = 0.25f;

/// Fingers of their own, clear of those that scripts and the pilot use.
constexpr int FirstFinger = 20;
// At most this many touches are down at once, with indices 20 to 24.
constexpr int FingerCount = 5;

/// Coarse enough that the sway of a standing player is no change, fine enough that a step or a turn is.
constexpr float SeenMetres = 0.05f;
constexpr float SeenDegrees = 2.0f;

/// How hard the world hits when it strikes the player.
constexpr float LeastStrike = 30.0f;
constexpr float HardestStrike = 100.0f;

// The weight counts against the sum of the table, which is 83, so W with 14 is picked about one
// time in six. The time held is drawn between 0 and the longest.
struct KeyChoice {
    Key Which;
    int Weight;
    float LongestSeconds;
};

/// What a player at a keyboard reaches for, heavier for what is used most. A few keys do nothing in this game.
constexpr KeyChoice PlayingKeys[] = {
    {Key::W, 14, 5.0f},        {Key::A, 4, 1.5f},          {Key::S, 4, 1.5f},           {Key::D, 4, 1.5f},
    {Key::Space, 3, 0.2f},     {Key::LeftShift, 4, 3.0f},  {Key::C, 2, 1.0f},           {Key::LeftControl, 1, 1.0f},
    {Key::E, 5, 0.5f},         {Key::R, 3, 0.2f},          {Key::V, 1, 0.1f},           {Key::G, 1, 0.1f},
    {Key::P, 1, 0.1f},         {Key::Q, 2, 1.5f},          {Key::H, 2, 0.1f},           {Key::B, 1, 0.1f},
    {Key::M, 2, 0.1f},         {Key::Tab, 2, 0.1f},        {Key::Escape, 2, 0.1f},      {Key::Digit1, 2, 0.1f},
    {Key::Digit2, 2, 0.1f},    {Key::Digit3, 2, 0.1f},     {Key::Digit4, 2, 0.1f},      {Key::Digit5, 1, 0.1f},
    {Key::MouseLeft, 7, 1.5f}, {Key::MouseRight, 3, 2.0f}, {Key::Enter, 1, 0.1f},       {Key::F, 1, 0.1f},
    {Key::UpArrow, 1, 1.0f},   {Key::Backspace, 1, 0.1f},  {Key::MouseMiddle, 1, 0.1f}, {Key::LeftAlt, 1, 0.5f},
};

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    // The mixing step of a well-known 64-bit hash combiner.
    return hash ^ (value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

std::uint64_t Mix(std::uint64_t hash, float value, float unit) {
    return Mix(hash, static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(value / unit))));
}

std::uint64_t Mix(std::uint64_t hash, Vector3 value, float unit) {
    return Mix(Mix(Mix(hash, value.x, unit), value.y, unit), value.z, unit);
}

/// Whether a press or a drag that starts at `start` goes to `object`.
bool Reaches(const Ref<SceneObject>& start, const SceneObject& object) {
    // Compares addresses, so another object that would take the press in its place does not count.
    // Either kind of receiver is enough.
    return Receivers<IPressHandler>::Nearest(start).Get() == &object ||
           Receivers<IDragHandler>::Nearest(start).Get() == &object;
}

// The last pixel is one below the size: on a screen 1920 wide, x ends at 1919.
Vector2 ClampToScreen(Vector2 position) {
    return {Clamp(position.x, 0.0f, Screen::Size().x - 1.0f), Clamp(position.y, 0.0f, Screen::Size().y - 1.0f)};
}

/// A panel counts as shown only when every panel that holds it is shown too.
bool IsShown(const UIGroup& group) {
    if (!group.IsVisibled())
        return false;
    // Parents without a group are passed over, and one hidden group anywhere up to the root is
    // enough to hide this one.
    for (Ref<Transform> above = group.GetTransform().Parent(); above; above = above->Parent()) {
        if (const Ref<UIGroup> outer = above->Object().Get<UIGroup>(); outer && !outer->IsVisibled())
            return false;
    }
    return true;
}

std::vector<Ref<UIGroup>> ShownGroups() {
    std::vector<Ref<UIGroup>> shown = Find::All<UIGroup>();
    std::erase_if(shown, [](const Ref<UIGroup>& group) { return !IsShown(*group); });
    return shown;
}

// Null both when there is no player and when its health is 0, so callers that must tell death from
// absence look for the player again.
Ref<Player> LivingPlayer() {
    const Ref<Player> player = Find::First<Player>();
    return player && player->Health.Get() > 0.0f ? player : nullptr;
}

}  // namespace

// Starting from the scene that is already active keeps it from being counted as a trip.
RandomPlayer::RandomPlayer(Playthrough& playthrough, std::uint64_t seed)
    : m_playthrough(playthrough), m_random(seed), m_scene(Scenes::ActiveName()) {}

RandomPlayer::~RandomPlayer() {
    LetGo();
}

// The releases queued at the end need one more frame to reach the game. That frame is not stepped,
// so neither the frame counter nor the tally includes it.
void RandomPlayer::Roam(float seconds) {
    for (int framesLeft = m_playthrough.FramesIn(seconds); framesLeft > 0; --framesLeft)
        Step(Style::Roaming);
    LetGo();
    m_playthrough.RunFrames();
}

void RandomPlayer::Travel(float seconds) {
    // The first leg lasts while the first scene is active, the second while any other is. A load
    // in progress prolongs either, so a leg ends only in a scene that has finished loading.
    for (const bool outward : {true, false}) {
        const int start = m_frame;
        while ((Scenes::ActiveName() == FirstScene) == outward || Scenes::IsLoading()) {
            // Each leg has the whole allowance to itself, measured in frames: at 60 frames a
            // second, 600 s are 36000 steps.
            if (m_frame - start > m_playthrough.FramesIn(seconds)) {
                throw Failure(fmt::format("no way {} was found in {} s: {}",
                                          outward ? "out of the first scene" : "back to the first scene", seconds,
                                          DescribeScreen()));
            }
            Step(Style::Travelling);
        }
    }
    LetGo();
    m_playthrough.RunFrames();
}

std::string RandomPlayer::Summary() const {
    // Frames divided by the frames in one second give game time, not the time that the run took.
    return fmt::format("{:.0f} s of game time, {} trips out and {} back, {} players in new or loaded games, {} deaths, "
                       "{} changes of what was held, {} restarts",
                       static_cast<float>(m_tally.Frames) / static_cast<float>(m_playthrough.FramesIn(1.0f)),
                       m_tally.Trips, m_tally.Returns, m_tally.Players, m_tally.Deaths, m_tally.Switches,
                       m_tally.Restarts);
}

// Both counters start at 0, so the very first step decides. Hands move before the frame so that it
// sees their events, and the watch comes after the count so that it judges the frame just run.
void RandomPlayer::Step(Style style) {
    if (m_frame >= m_nextDecision)
        Decide(style);
    MoveHands();
    m_playthrough.RunFrames();
    ++m_frame;
    ++m_tally.Frames;
    Watch();
}

void RandomPlayer::Decide(Style style) {
    // Set before the choice is made, because a choice to pause adds its own time on top. Without
    // the minimum of 1, a short draw could round down to no frames.
    m_nextDecision = m_frame + std::max(1, m_playthrough.FramesIn(Between(0.05f, 0.6f)));
    // Out of play, and on the way back by touch, the controls on the screen lead; by keys, Escape does.
    if (!IsPlaying() || (style != Style::Roaming && IsTouch()))
        DecideOnInterface(style);
    else if (style == Style::Roaming)
        DecideWhilePlaying();
    else
        PressKey(Key::Escape, 1);
    // Drawn once a decision and not once a frame, which comes to about one in 333 decisions.
    if (style == Style::Roaming && Chance(0.003f))
        StrikePlayer();
}

/// Walks, looks and fights, by the keyboard and mouse or by the controls on the screen.
void RandomPlayer::DecideWhilePlaying() {
    const std::vector<Ref<SceneObject>> targets = Targets();
    // By touch, the controls on the screen are the main way to act, hence the far higher chance.
    // By keys the cursor is locked during play, so such a tap is sent as a finger.
    if (!targets.empty() && (IsTouch() ? Chance(0.75f) : Chance(0.05f))) {
        TapTarget(ChooseTarget(targets), Chance(0.5f));
        return;
    }

    const float roll = Between(0.0f, 1.0f);
    if (roll < 0.4f) {
        int total = 0;
        for (const KeyChoice& choice : PlayingKeys)
            total += choice.Weight;
        // Each weight is taken off until the number falls below 0. A pick of 15 leaves 1 after W
        // (14) and -3 after A (4), so A is pressed; picks 0 to 13 give W.
        int pick = Between(0, total);
        for (const KeyChoice& choice : PlayingKeys) {
            pick -= choice.Weight;
            if (pick < 0) {
                PressKey(choice.Which, m_playthrough.FramesIn(Between(0.0f, choice.LongestSeconds)));
                break;
            }
        }
    } else if (roll < 0.7f) {
        DriftMouse({Between(-25.0f, 25.0f), Between(-8.0f, 8.0f)}, m_playthrough.FramesIn(Between(0.1f, 1.5f)));
    } else if (roll < 0.8f) {
        // A long walk forward that turns during its first half, so that the player covers ground
        // instead of jittering on the spot.
        const int frames = m_playthrough.FramesIn(Between(1.0f, 5.0f));
        PressKey(Key::W, frames);
        DriftMouse({Between(-10.0f, 10.0f), 0.0f}, frames / 2);
    } else if (roll < 0.86f) {
        Input::Queue(ScrollEvent{Chance(0.5f) ? 1.0f : -1.0f});
    } else if (roll < 0.92f) {
        TouchAt(Vector2(Between(0.0f, 1.0f), Between(0.0f, 1.0f)) * Screen::Size(),
                {Between(-10.0f, 10.0f), Between(-10.0f, 10.0f)}, m_playthrough.FramesIn(Between(0.0f, 1.0f)));
    } else {
        // Only the next decision is put off; keys and fingers already down stay down until their
        // own release frames.
        m_nextDecision += m_playthrough.FramesIn(Between(0.5f, 3.0f));
    }
}

/// Menus, screens and popups: mostly their controls, now and then a key, the wheel or a pause.
void RandomPlayer::DecideOnInterface(Style style) {
    const std::vector<Ref<SceneObject>> targets = Targets();
    const float roll = Between(0.0f, 1.0f);
    // The same roll serves the later branches. When travelling with targets on the screen, a roll
    // of 0.85 or more can only end in the pause, so Escape is pressed here just when there is
    // nothing to tap.
    if (!targets.empty() && roll < (style == Style::Travelling ? 0.85f : 0.7f)) {
        TapTarget(ChooseTarget(targets), Chance(0.15f));
    } else if (roll < 0.8f) {
        const Key keys[] = {Key::Escape, Key::Tab, Key::M, Key::Enter, Key::Space, Key::W, Key::E};
        PressKey(style == Style::Travelling ? Key::Escape : keys[Between(0, static_cast<int>(std::size(keys)))], 1);
    } else if (style == Style::Roaming && roll < 0.85f) {
        DriftMouse({Between(-20.0f, 20.0f), Between(-20.0f, 20.0f)}, m_playthrough.FramesIn(Between(0.1f, 1.0f)));
    } else if (style == Style::Roaming && roll < 0.9f) {
        Input::Queue(ScrollEvent{Between(-3.0f, 3.0f)});
    } else {
        m_nextDecision += m_playthrough.FramesIn(Between(0.2f, 2.0f));
    }
}

// The list must not be empty. Each known exit gets its own draw, and if that leaves nothing, the
// choice falls back to all targets, so a screen that holds only exits cannot block play.
Ref<SceneObject> RandomPlayer::ChooseTarget(const std::vector<Ref<SceneObject>>& targets) {
    // A player quits now and then, but not every time the button comes round.
    constexpr float ExitChance = 0.05f;
    std::vector<Ref<SceneObject>> choice;
    for (const Ref<SceneObject>& target : targets) {
        if (std::ranges::find(m_exits, target->Location()) == m_exits.end() || Chance(ExitChance))
            choice.push_back(target);
    }
    const std::vector<Ref<SceneObject>>& from = choice.empty() ? targets : choice;
    return from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size())))];
}

void RandomPlayer::TapTarget(const Ref<SceneObject>& target, bool dragging) {
    // Remembered as text, because the object itself does not outlive a restart, and the watch
    // needs it to tell which tap quit the game.
    m_lastTapped = target->Location();
    const Vector2 centre = Element::Of(*target).ScreenCenter();
    // A plain tap lasts 1 to 5 frames, as the upper bound is left out.
    const int frames = dragging ? m_playthrough.FramesIn(Between(0.2f, 3.0f)) : Between(1, 6);
    const Vector2 velocity = dragging ? Vector2(Between(-12.0f, 12.0f), Between(-12.0f, 12.0f)) : Vector2();
    if (!IsTouch() && CanPoint() && !Chance(0.15f)) {
        // The move goes in before the press, so that the button goes down over the target and not
        // where the mouse was.
        Input::Queue(MouseMoveEvent{centre, centre - Input::MousePosition()});
        PressKey(Key::MouseLeft, frames);
        DriftMouse(velocity, frames);
        return;
    }
    TouchAt(centre, velocity, frames);
}

// A key that is already down keeps its old release frame. The minimum of one frame keeps the
// release out of the step that pressed it, so the game runs a frame with the key down.
void RandomPlayer::PressKey(Key key, int frames) {
    if (std::ranges::find(m_keys, key, &HeldKey::Which) != m_keys.end())
        return;
    QueueKeystroke(key, true);
    m_keys.push_back({key, m_frame + std::max(frames, 1)});
}

void RandomPlayer::TouchAt(Vector2 position, Vector2 velocity, int frames) {
    for (int index = FirstFinger; index < FirstFinger + FingerCount; ++index) {
        // Both are asked, since a finger may be known to the input or only to this list. With no
        // finger free, the touch is dropped.
        if (Input::FindFinger(index) || std::ranges::find(m_touches, index, &Touch::Index) != m_touches.end())
            continue;
        const Vector2 place = ClampToScreen(position);
        Input::Queue(FingerEvent{index, FingerPhase::Down, place});
        m_touches.push_back({index, place, velocity, m_frame + std::max(frames, 1)});
        return;
    }
}

// Replaces any drift still under way; a velocity of zero, as from a plain tap, stops it.
void RandomPlayer::DriftMouse(Vector2 velocity, int frames) {
    m_mouseVelocity = velocity;
    m_mouseStopFrame = m_frame + frames;
}

/// Stands for what the world does to a careless player, which random keys alone would seldom meet.
void RandomPlayer::StrikePlayer() {
    // Skipped while time stands still, so that a paused game does not hurt the player.
    if (const Ref<Player> player = LivingPlayer(); player && Time::Scale() > 0.0f)
        player->ChangeHealth.Try({.Delta = -Between(LeastStrike, HardestStrike)});
}

void RandomPlayer::MoveHands() {
    // The pass that forgets a key also sends its release, so the list and the game's view of the
    // keys stay in step.
    std::erase_if(m_keys, [&](const HeldKey& held) {
        if (held.ReleaseFrame > m_frame)
            return false;
        QueueKeystroke(held.Which, false);
        return true;
    });
    std::erase_if(m_touches, [&](Touch& touch) {
        // The finger lifts from where it last was, not from where it went down.
        if (touch.ReleaseFrame <= m_frame) {
            Input::Queue(FingerEvent{touch.Index, FingerPhase::Up, touch.Position});
            return true;
        }
        if (touch.Velocity != Vector2()) {
            touch.Position = ClampToScreen(touch.Position + touch.Velocity);
            Input::Queue(FingerEvent{touch.Index, FingerPhase::Held, touch.Position});
        }
        return false;
    });
    // Drift ends at its stop frame without an event of its own.
    if (m_frame < m_mouseStopFrame && m_mouseVelocity != Vector2())
        Input::Queue(MouseMoveEvent{ClampToScreen(Input::MousePosition() + m_mouseVelocity), m_mouseVelocity});
}

void RandomPlayer::LetGo() {
    // When the input is not running there is nobody to tell, but the lists are emptied all the
    // same, so that a game started later gets no release for a press it never saw.
    if (Input::IsRunning()) {
        for (const HeldKey& held : m_keys)
            QueueKeystroke(held.Which, false);
        for (const Touch& touch : m_touches)
            Input::Queue(FingerEvent{touch.Index, FingerPhase::Up, touch.Position});
    }
    m_keys.clear();
    m_touches.clear();
    // Drift needs a stop frame beyond the current one, so this ends it at once.
    m_mouseStopFrame = m_frame;
}

std::vector<Ref<SceneObject>> RandomPlayer::Targets() const {
    std::vector<Ref<SceneObject>> targets;
    for (const Ref<Element>& element : Find::All<Element>()) {
        SceneObject& object = element->Object();
        // The tests that look at the object alone come first; asking the canvases what lies at a
        // point is left for those that pass.
        if (!element->IsRunning() || !Reaches(Ref<SceneObject>(&object), object))
            continue;
        if (const Ref<Control> control = object.Get<Control>(); control && !control->IsInteractable())
            continue;
        // Only what a pointer at its middle would reach, and only once.
        if (!Reaches(Canvases::ObjectAt(element->ScreenCenter()), object))
            continue;
        if (std::ranges::find(targets, &object, [](const Ref<SceneObject>& each) { return each.Get(); }) ==
            targets.end())
            targets.emplace_back(&object);
    }
    return targets;
}

bool RandomPlayer::CanPoint() const {
    return !Cursor::IsLocked();
}

// By keys, a locked cursor is the sign of play. By touch that sign is not used, so time must run
// at its normal rate and the player be alive.
bool RandomPlayer::IsPlaying() const {
    if (!IsTouch())
        return Cursor::IsLocked();
    return Time::Scale() == 1.0f && LivingPlayer();
}

bool RandomPlayer::IsTouch() const {
    return m_playthrough.HasTouchControls();
}

void RandomPlayer::Watch() {
    // Comes first, because the checks below must look at the restarted game. The stuck clock
    // starts again with it.
    if (Application::IsQuitting()) {
        if (!m_lastTapped.empty() && std::ranges::find(m_exits, m_lastTapped) == m_exits.end())
            m_exits.push_back(m_lastTapped);
        LetGo();
        m_playthrough.Restart();
        ++m_tally.Restarts;
        m_lastChangeFrame = m_frame;
    }

    // Compares names, so loading the same scene again is no trip; a new player in it is still
    // counted below.
    if (Scenes::ActiveName() != m_scene) {
        m_scene = Scenes::ActiveName();
        ++(m_scene == FirstScene ? m_tally.Returns : m_tally.Trips);
    }

    if (const Ref<Player> player = Find::First<Player>(); player && player->GetHandle().Number() != m_lastPlayer) {
        m_lastPlayer = player->GetHandle().Number();
        ++m_tally.Players;
    }
    const Ref<Player> living = LivingPlayer();
    // A player must still be there, or one that went away with its scene would be counted as dead.
    if (m_wasAlive && !living && Find::First<Player>())
        ++m_tally.Deaths;
    m_wasAlive = static_cast<bool>(living);
    // Empty hands count as null. The last held item is kept through death, so coming back with the
    // same one is no switch.
    const void* held = living ? living->EquippedItem.Get().get() : nullptr;
    if (living && held != m_lastHeld)
        ++m_tally.Switches;
    if (living)
        m_lastHeld = held;

    // At 60 frames a second this looks on every 15th frame. The minimum of 1 keeps the remainder
    // from dividing by zero.
    if (m_frame % std::max(1, m_playthrough.FramesIn(SecondsBetweenLooks)) != 0)
        return;
    // A load counts as change for as long as it lasts, so a slow one is never taken for being
    // stuck.
    if (const std::uint64_t sight = Sight(); sight != m_lastSight || Scenes::IsLoading()) {
        m_lastSight = sight;
        m_lastChangeFrame = m_frame;
    }
    if (m_frame - m_lastChangeFrame > m_playthrough.FramesIn(SecondsToBeStuck)) {
        throw Failure(fmt::format("nothing that the player can see has changed for {:.0f} s of play: {}",
                                  SecondsToBeStuck, DescribeScreen()));
    }
}

/// The scene, the view, the panels shown and what can be tapped, as one number.
std::uint64_t RandomPlayer::Sight() const {
    std::uint64_t sight = std::hash<std::string>{}(Scenes::ActiveName());
    if (const Ref<Camera> camera = Camera::Main()) {
        sight = Mix(sight, camera->GetTransform().Position(), SeenMetres);
        sight = Mix(sight, camera->GetTransform().EulerAngles(), SeenDegrees);
    }
    // Two separate bits: 1 for stopped time and 2 for a locked cursor, so a paused game with a
    // free cursor gives 1.
    sight = Mix(sight, static_cast<std::uint64_t>(Time::Scale() == 0.0f) | (Cursor::IsLocked() ? 2U : 0U));
    for (const Ref<UIGroup>& group : ShownGroups())
        sight = Mix(sight, reinterpret_cast<std::uintptr_t>(group.Get()));
    for (const Ref<SceneObject>& target : Targets())
        sight = Mix(sight, reinterpret_cast<std::uintptr_t>(target.Get()));
    return sight;
}

// Lists the same panels and targets that the sight is made from, so that a failure tells what the
// player was facing.
std::string RandomPlayer::DescribeScreen() const {
    std::string shown;
    for (const Ref<UIGroup>& group : ShownGroups())
        shown += fmt::format("{}'{}'", shown.empty() ? "" : ", ", group->Object().Location());
    std::string targets;
    for (const Ref<SceneObject>& target : Targets())
        targets += fmt::format("{}'{}'", targets.empty() ? "" : ", ", target->Location());
    return fmt::format("in '{}' at time scale {}, the cursor {}; shown: {}; to be tapped: {}", Scenes::ActiveName(),
                       Time::Scale(), Cursor::IsLocked() ? "locked" : "free", shown.empty() ? "nothing" : shown,
                       targets.empty() ? "nothing" : targets);
}

// The upper bound is left out: 1 and 6 give 1 to 5. An empty range gives the lowest without using
// up a random number.
int RandomPlayer::Between(int lowest, int beyondHighest) {
    if (beyondHighest <= lowest)
        return lowest;
    // Taken from the raw numbers, so that every standard library gives the same.
    const auto span = static_cast<std::uint64_t>(beyondHighest - lowest);
    return lowest + static_cast<int>(m_random() % span);
}

float RandomPlayer::Between(float lowest, float highest) {
    // One over the largest raw number, which maps the generator's whole range onto 0 to 1.
    constexpr double Scale = 1.0 / 18446744073709551615.0;
    return lowest + static_cast<float>(static_cast<double>(m_random()) * Scale) * (highest - lowest);
}

bool RandomPlayer::Chance(float probability) {
    return Between(0.0f, 1.0f) < probability;
}

}  // namespace hg
