#include "drive/Line.h"
#include "drive/Playthrough.h"
#include "drive/Words.h"
#include "engine/data/DataFiles.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

/// A file beside the script, or in the working folder, has its own folder laid over the data, so that it can bring
/// templates along. Anything else is left for the data folder to supply.
std::string BringIntoData(const std::string& name, const fs::path& scriptFolder) {
    for (const fs::path& file : {scriptFolder / name, fs::path(name)}) {
        if (file.extension() == ".json" && fs::is_regular_file(file)) {
            DataFiles::AddFolder(fs::absolute(file).parent_path());
            return file.filename();
        }
    }
    return name;
}

}  // namespace

Step ReadScene(Line& line) {
    return [name = line.TakeWord("a scene's NAME")](Playthrough& playthrough) {
        playthrough.LoadScene(BringIntoData(name, playthrough.ScriptFolder()));
    };
}

Step ReadWait(Line& line) {
    const float seconds = line.TakeSeconds();
    return [seconds](Playthrough& playthrough) { playthrough.RunFrames(playthrough.FramesIn(seconds)); };
}

Step ReadShot(Line& line) {
    return [file = line.TakeWord("a FILE")](Playthrough& playthrough) { playthrough.TakePicture().WritePng(file); };
}

Step ReadRestart(Line& /*line*/) {
    return [](Playthrough& playthrough) { playthrough.Restart(); };
}

Step ReadDisk(Line& line) {
    if (line.TakeOneOf({"kill", "whole"}) == "whole")
        return [](Playthrough& playthrough) { playthrough.MendDisk(); };
    const auto allowed = static_cast<int>(line.TakeNumberWithin("the operations N to let through", 0, 1e6f));
    return [allowed](Playthrough& playthrough) { playthrough.KillAtFileOperation(allowed); };
}

}  // namespace hg
