#pragma once

namespace hg {

/// Where the mix goes. The game cannot tell the difference: what is playing follows the engine's own clock.
enum class AudioOutput {
    Silence,   ///< Nothing is decoded or mixed.
    Device,    ///< The sound card, or silence when there is none.
    Loopback,  ///< Mixed on request, by `Audio::Capture`.
};

}  // namespace hg
