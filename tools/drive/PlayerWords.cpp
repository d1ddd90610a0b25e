#include "drive/Expectation.h"
#include "drive/Line.h"
#include "drive/Lookup.h"
#include "drive/Pilot.h"
#include "drive/Words.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

namespace hg {
namespace {

/// Metres: near enough to take or use a thing, and far enough to look at it on the ground.
constexpr float DefaultReach = 1.0f;

/// Metres: as far as a monster is worth shooting at through the fog.
constexpr float FightingReach = 25.0f;

}  // namespace

Step ReadFace(Line& line) {
    return [object = line.TakeWord("an OBJECT")](Playthrough& playthrough) {
        Pilot(playthrough).Face(LookUpObject(object));
    };
}

Step ReadWalk(Line& line) {
    const std::string object = line.TakeWord("an OBJECT");
    const float reach = line.IsAtEnd() ? DefaultReach : line.TakeNumberWithin("METRES", 0.1f, 1000.0f);
    return [object, reach](Playthrough& playthrough) { Pilot(playthrough).Walk(LookUpObject(object), reach); };
}

Step ReadShoot(Line& line) {
    const std::string object = line.TakeWord("an OBJECT");
    const float seconds = line.TakeSeconds();
    if (!line.IsAtEnd())
        return [object, seconds, done = Expectation(line)](Playthrough& playthrough) {
            Pilot(playthrough).Shoot(LookUpObject(object), done, seconds);
        };
    // Until it is dead.
    const std::string dead = fmt::format("\"{}:HealthController.Health\" <= 0", object);
    Line deadLine(dead);
    return [object, seconds, done = Expectation(deadLine)](Playthrough& playthrough) {
        Pilot(playthrough).Shoot(LookUpObject(object), done, seconds);
    };
}

Step ReadFight(Line& line) {
    const float seconds = line.TakeSeconds();
    const float reach = line.IsAtEnd() ? FightingReach : line.TakeNumberWithin("METRES", 1.0f, 1000.0f);
    return [seconds, reach](Playthrough& playthrough) { Pilot(playthrough).Fight(seconds, reach); };
}

}  // namespace hg
