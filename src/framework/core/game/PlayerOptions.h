#pragma once

#include <string>
#include <string_view>

namespace hg {

/// What the player has chosen in the menus, as far as this floor needs it. The floor above, which keeps the settings
/// and the translations, installs its own; until then these answers serve.
class PlayerOptions {
public:
    virtual ~PlayerOptions() = default;

    static const PlayerOptions& Current();

    /// `options` must last for the rest of the run.
    static void Install(const PlayerOptions& options);

    virtual float LookSensitivity() const { return 0.25f; }
    virtual bool ShowsSubtitles() const { return true; }

    /// The phrase in the player's language.
    virtual std::string Translate(std::string_view phrase) const { return std::string(phrase); }
};

}  // namespace hg
