#include "drive/Line.h"
#include "drive/Lookup.h"
#include "drive/Pilot.h"
#include "drive/Words.h"
#include "engine/scene/SceneObject.h"

namespace hg {
namespace {

/// Metres: near enough to take or use a thing, and far enough to look at it on the ground.
constexpr float DefaultReach = 1.0f;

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

}  // namespace hg
