/*
 * Turns the script words that deal with fields into steps. Each function takes its words from the
 * line at once, so mistakes in writing show up before anything runs, and returns a closure that
 * does the work during play. The field itself is looked up only then.
 */
#include "drive/Errors.h"
#include "drive/Expectation.h"
#include "drive/Field.h"
#include "drive/Line.h"
#include "drive/Playthrough.h"
#include "drive/Words.h"
#include "engine/data/Json.h"

#include <fmt/core.h>

namespace hg {
namespace {

Field TakeField(Line& line) {
    return Field(line.TakeWord("a FIELD"));
}

}  // namespace

Step ReadGet(Line& line) {
    return [field = TakeField(line)](Playthrough&) { fmt::print("{}\n", ToJson(field.Get())); };
}

Step ReadExpect(Line& line) {
    return [expectation = Expectation(line)](Playthrough&) {
        if (const std::optional<std::string> complaint = expectation.Complaint())
            throw Failure(*complaint);
    };
}

Step ReadUntil(Line& line) {
    // Taken before the lambda, since the seconds come after it on the line.
    const Expectation expectation(line);
    return [expectation, seconds = line.TakeSeconds()](Playthrough& playthrough) {
        int framesLeft = playthrough.FramesIn(seconds);
        while (const std::optional<std::string> complaint = expectation.Complaint()) {
            // The check comes before the count, so what already holds costs no frame. With 2
            // frames allowed there are three checks, the last one after the second frame.
            if (framesLeft-- == 0)
                throw Failure(fmt::format("after {} s, {}", seconds, *complaint));
            playthrough.RunFrames();
        }
    };
}

Step ReadSet(Line& line) {
    const Field field = TakeField(line);
    return [field, value = line.TakeJson()](Playthrough&) { field.Set(value); };
}

Step ReadCall(Line& line) {
    const Field operation(line.TakeWord("an OPERATION"));
    // A line that ends here gives null, which stands for no argument.
    return
        [operation, argument = line.IsAtEnd() ? Data() : line.TakeJson()](Playthrough&) { operation.Call(argument); };
}

}  // namespace hg
