#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace hg {

class Playthrough;
class SceneObject;

/// Plays the game with keys, the mouse and fingers chosen at random from a seed. It leans towards what moves a game
/// along: it taps the controls that are on the screen, walks, looks, fights, switches weapons, opens the pause menu
/// and now and then lets the world strike the player down. A game that quits is started again. Whatever it sees
/// of the layout it finds afresh, so no level or menu is written into it.
///
/// When nothing that the player can see has changed for a minute of play, the player is taken to be stuck, and
/// that is a `Failure`.
class RandomPlayer {
public:
    /// What it has been through, for the record.
    struct Tally {
        int Frames = 0;
        int Trips = 0;     ///< Arrivals in a scene other than the first.
        int Returns = 0;   ///< Arrivals back in the first scene.
        int Players = 0;   ///< Players that came into being: a new game, a saved one loaded or a scene loaded again.
        int Deaths = 0;    ///< A living player's health reaching 0.
        int Switches = 0;  ///< Changes of what the player holds.
        int Restarts = 0;  ///< The game quit and was started again.
    };

    RandomPlayer(Playthrough& playthrough, std::uint64_t seed);

    /// Lets go of every key and finger.
    ~RandomPlayer();

    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    /// Plays so many seconds of game time however it likes.
    void Roam(float seconds);

    /// Plays from the first scene into another and back, by the interface and the pause key alone. Fails when a
    /// leg takes longer than `seconds`.
    void Travel(float seconds);

    const Tally& Record() const { return m_tally; }

    /// One line that sums up the record.
    std::string Summary() const;

private:
    enum class Style { Roaming, Travelling };

    struct HeldKey {
        Key Which;
        int ReleaseFrame;
    };

    struct Touch {
        int Index;
        Vector2 Position;
        Vector2 Velocity;  ///< Pixels a frame.
        int ReleaseFrame;
    };

    /// Runs a frame with the hands as they are, and keeps watch over the game.
    void Step(Style style);

    void Decide(Style style);
    void DecideWhilePlaying();
    void DecideOnInterface(Style style);

    /// One of them, seldom one that has quit the game before.
    Ref<SceneObject> ChooseTarget(const std::vector<Ref<SceneObject>>& targets);
    void TapTarget(const Ref<SceneObject>& target, bool dragging);
    void PressKey(Key key, int frames);
    void TouchAt(Vector2 position, Vector2 velocity, int frames);
    void DriftMouse(Vector2 velocity, int frames);
    void StrikePlayer();

    void MoveHands();
    void LetGo();

    /// What lies on top at the middle of each element that answers a press or a drag.
    std::vector<Ref<SceneObject>> Targets() const;

    /// Whether the mouse can point at the interface just now.
    bool CanPoint() const;
    bool IsPlaying() const;
    bool IsTouch() const;

    void Watch();
    std::uint64_t Sight() const;
    std::string DescribeScreen() const;

    int Between(int lowest, int beyondHighest);
    float Between(float lowest, float highest);
    bool Chance(float probability);

    Playthrough& m_playthrough;
    std::mt19937_64 m_random;
    Tally m_tally;

    int m_frame = 0;
    int m_nextDecision = 0;
    std::vector<HeldKey> m_keys;
    std::vector<Touch> m_touches;
    Vector2 m_mouseVelocity;
    int m_mouseStopFrame = 0;

    std::uint64_t m_lastSight = 0;
    int m_lastChangeFrame = 0;
    std::string m_scene;
    bool m_wasAlive = false;
    const void* m_lastHeld = nullptr;
    std::uint64_t m_lastPlayer = 0;  ///< The number of its handle, unique to each.

    std::string m_lastTapped;          ///< The place in the scene of the last target.
    std::vector<std::string> m_exits;  ///< Those of targets that quit the game when they were tapped.
};

}  // namespace hg
