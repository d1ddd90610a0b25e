#pragma once

#include <functional>
#include <string_view>

namespace hg {

class Line;
class Playthrough;

/// What one line of a script does when its turn comes.
using Step = std::function<void(Playthrough&)>;

/// Reads the rest of a line that begins with the word `name`. Throws a `BadScript`.
Step ReadStep(std::string_view name, Line& line);

// Each of these reads what follows its word. A new word needs one more, and a row in the table of Words.cpp.

Step ReadScene(Line& line);
Step ReadWait(Line& line);
Step ReadShot(Line& line);
Step ReadDisk(Line& line);

Step ReadKey(Line& line);
Step ReadMouse(Line& line);
Step ReadFinger(Line& line);
Step ReadPress(Line& line);
Step ReadClick(Line& line);

Step ReadFace(Line& line);
Step ReadWalk(Line& line);
Step ReadShoot(Line& line);
Step ReadFight(Line& line);

Step ReadRandom(Line& line);
Step ReadTrips(Line& line);
Step ReadRestart(Line& line);

Step ReadPick(Line& line);
Step ReadDial(Line& line);

Step ReadGet(Line& line);
Step ReadExpect(Line& line);
Step ReadUntil(Line& line);
Step ReadSet(Line& line);
Step ReadCall(Line& line);

}  // namespace hg
