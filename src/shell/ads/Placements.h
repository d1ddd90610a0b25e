#pragma once

/// The codes under which the game asks for adverts.
namespace hg::Placements {

inline constexpr const char* Reborn = "Reborn";  ///< A revive after death.
inline constexpr const char* Unlock = "Unlock";  ///< The first entry into a part of the level.
inline constexpr const char* Hint = "Hint";      ///< A hint for the current task.
inline constexpr const char* Shop = "Shop";      ///< Items, lock picks among them.
inline constexpr const char* Reward = "Reward";  ///< Rewarded, with nothing granted.
inline constexpr const char* Inter = "Inter";    ///< The only interstitial.

}  // namespace hg::Placements
