#include "drive/Words.h"

#include "drive/Errors.h"
#include "drive/Line.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

struct Word {
    std::string_view Name;
    Step (*Read)(Line& line);
};

constexpr Word Words[] = {
    {"scene", ReadScene},    // NAME
    {"wait", ReadWait},      // SECONDS
    {"shot", ReadShot},      // FILE.png
    {"disk", ReadDisk},      // kill N, whole
    {"key", ReadKey},        // NAME down|up|tap
    {"mouse", ReadMouse},    // move DX DY, left|right down|up|tap, scroll NOTCHES
    {"finger", ReadFinger},  // N down|move X Y, N up
    {"press", ReadPress},    // OBJECT
    {"click", ReadClick},    // OBJECT
    {"face", ReadFace},      // OBJECT
    {"walk", ReadWalk},      // OBJECT [METRES]
    {"shoot", ReadShoot},    // OBJECT SECONDS [FIELD OP VALUE]: fires at it until it is dead, or the FIELD holds
    {"fight", ReadFight},    // SECONDS [METRES]: shoots the monsters in sight until none is left standing
    {"random", ReadRandom},  // SECONDS [SEED]: plays at random
    {"trips", ReadTrips},    // COUNT MEGABYTES [SEED]: goes to the level and back, and watches the memory
    // Starts the program afresh in the same user folder, as a player does after quitting it.
    {"restart", ReadRestart},
    {"pick", ReadPick},      // OBJECT: works the lock-pick screen there until the lock gives
    {"dial", ReadDial},      // OBJECT: turns the marked wheel of the combination screen there to 0
    {"get", ReadGet},        // FIELD
    {"expect", ReadExpect},  // FIELD OP VALUE
    {"until", ReadUntil},    // FIELD OP VALUE SECONDS
    {"set", ReadSet},        // FIELD VALUE
    {"call", ReadCall},      // OPERATION [VALUE]
};

}  // namespace

Step ReadStep(std::string_view name, Line& line) {
    const Word* word = std::ranges::find(Words, name, &Word::Name);
    if (word == std::end(Words))
        throw BadScript(fmt::format("there is no word '{}'", name));

    Step step = word->Read(line);
    line.RequireEnd();
    return step;
}

}  // namespace hg
