/*
 * Runs a script against the game, or prints the component types, and turns the outcome into an
 * exit code. Drive parses the command line first, to report misuse and to learn which script to
 * read. RunScript then reads that script and parses the same arguments again on top of the
 * script's own options, and Play runs the steps with the combined result.
 */
#include "common/ScratchFolder.h"
#include "drive/Errors.h"
#include "drive/Playthrough.h"
#include "drive/Script.h"
#include "engine/data/Json.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <span>

namespace hg {
namespace {

constexpr int Passed = 0;
constexpr int Failed = 1;
// For a bad command line or a BadScript, as opposed to a script that was sound but whose run
// failed.
constexpr int Misused = 2;

void DeclareOptions(CLI::App& commandLine, DriverOptions& options) {
    DeclareLaunchOptions(commandLine, options.Launch);
    commandLine.add_flag("--render", options.Render, "Draw every frame, not only the shots");
    commandLine.add_option("--fps", options.FramesPerSecond, "Frames to a second of the game")
        ->check(CLI::Range(10, 1000));
    commandLine.add_option("--report", options.Report, "Write what the frames cost, as JSON")->type_name("FILE");
    commandLine.add_flag("--describe", options.Describe, "Print every component type with its defaults");
    // Not marked as required, since --describe needs no script and the options inside a script are
    // parsed with these same declarations.
    commandLine.add_option("SCRIPT", options.Script, "The script to play");
}

/// The command line is read last, so it has the last word.
DriverOptions CombineOptions(const Script& script, std::span<char*> arguments) {
    DriverOptions options;
    CLI::App commandLine;
    DeclareOptions(commandLine, options);
    try {
        // The text form of parse expects no program name, while the form with a count and an array
        // skips its first element. An option absent from the second parse keeps its value from the
        // first: with --fps 30 in the script, --fps 60 on the command line gives 60, and no --fps
        // there leaves 30.
        commandLine.parse(script.Options());
    } catch (const CLI::ParseError& error) {
        throw BadScript(fmt::format("in its options: {}", error.what()));
    }
    commandLine.parse(static_cast<int>(arguments.size()), arguments.data());
    return options;
}

void DescribeComponentTypes(LaunchOptions launch) {
    const ScratchFolder scratch;
    // Replaces any folder given on the command line, but only in this function's copy of the
    // options.
    launch.UserFolder = scratch.Path();
    const Game game(launch, AudioOutput::Silence);

    Data types = Data::Record();
    for (const ComponentType* type : ComponentTypes::All()) {
        // Outside the scene it gets no calls, and so keeps its defaults.
        const Component& component = Objects::Instance().Build("Sample", nullptr).Add(type->Info.Name());
        types.Set(type->Info.Name(), type->Info.Write(ComponentType::Whole(component), Detail::Fields));
    }
    fmt::print("{}\n", ToJson(types));
}

Report Play(Script& script, DriverOptions options) {
    const ScratchFolder scratch;
    if (options.Launch.UserFolder.empty())
        options.Launch.UserFolder = scratch.Path();

    Report report;
    // The start time covers both building the playthrough and loading the first scene.
    const auto started = std::chrono::steady_clock::now();
    Playthrough playthrough(options, report);
    playthrough.LoadScene(FirstScene);
    report.SetStart(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count());
    script.Play(playthrough);
    return report;
}

int RunScript(const std::filesystem::path& file, std::span<char*> arguments) {
    // Declared outside the try block so that the handler can still ask for its Place.
    Script script(file);
    try {
        script.Read();
        const DriverOptions options = CombineOptions(script, arguments);
        const Report report = Play(script, options);

        // The game's ending may have gone wrong too.
        RequireCleanLog();
        if (!options.Report.empty())
            report.Write(options.Report);
        return Passed;
    } catch (const std::exception& error) {
        // Flushed first so that what the steps printed comes out ahead of the error.
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", script.Place(), error.what());
        return dynamic_cast<const BadScript*>(&error) ? Misused : Failed;
    }
}

int Drive(std::span<char*> arguments) {
    DriverOptions options;
    CLI::App commandLine("Plays Hollowgrin from a script. docs/driver.md lists the words.");
    DeclareOptions(commandLine, options);
    try {
        commandLine.parse(static_cast<int>(arguments.size()), arguments.data());
        if (options.Script.empty() && !options.Describe)
            throw CLI::RequiredError("SCRIPT");
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, so it counts as
        // Passed.
        return commandLine.exit(error) == 0 ? Passed : Misused;
    }

    if (!options.Describe)
        return RunScript(options.Script, arguments);
    DescribeComponentTypes(options.Launch);
    return Passed;
}

}  // namespace
}  // namespace hg

int main(int argc, char** argv) {
    try {
        return hg::Drive({argv, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return hg::Failed;
    }
}
