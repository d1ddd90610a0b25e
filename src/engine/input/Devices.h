#pragma once

#include <array>
#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace hg {

/// Turns what the system reports of the keyboard, the mouse and the touch screen into events for `Input`.
class Devices {
public:
    /// `pixelsPerPoint` is above 1 where the system measures its windows more coarsely than it draws them.
    void Translate(const SDL_Event& event, float pixelsPerPoint);

private:
    static constexpr std::size_t MaxFingers = 10;

    void TranslateFinger(const SDL_TouchFingerEvent& event);

    /// The system's own number for the finger that has each index.
    std::array<std::optional<std::int64_t>, MaxFingers> m_fingerIds;
};

}  // namespace hg
