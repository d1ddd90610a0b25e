/*
 * Hands out the installed options, or built-in defaults until `Install` has stored a pointer,
 * which it does not own.
 */
#include "framework/core/game/PlayerOptions.h"

namespace hg {
namespace {

const PlayerOptions* installed = nullptr;

}  // namespace

const PlayerOptions& PlayerOptions::Current() {
    static const PlayerOptions defaults;
    return installed ? *installed : defaults;
}

void PlayerOptions::Install(const PlayerOptions& options) {
    installed = &options;
}

}  // namespace hg
