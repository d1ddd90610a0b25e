/*
 * Turns a script's text into one flat list of steps, then plays that list from front to back. Read
 * has to finish before Play, which only walks what Read gathered. Both keep m_lineNumber on the
 * line in hand and set it back to 0 on success alone, so Place can still name the line after a
 * throw.
 */
#include "drive/Script.h"

#include "drive/Errors.h"
#include "drive/Line.h"
#include "drive/Playthrough.h"

#include <fmt/core.h>

#include <fstream>

namespace hg {
namespace {

constexpr std::string_view OptionsPrefix = "# options:";
constexpr float MostRepeats = 1000.0f;

}  // namespace

void Script::Read() {
    std::ifstream stream(m_file);
    if (!stream || std::filesystem::is_directory(m_file))
        throw BadScript("the script cannot be read");

    for (std::string text; std::getline(stream, text);) {
        if (++m_lineNumber == 1 && text.starts_with(OptionsPrefix))
            m_options = text.substr(OptionsPrefix.size());
        if (Line line(text); !line.IsAtEnd())
            ReadLine(line);
    }
    if (!m_openRepeats.empty()) {
        m_lineNumber = m_openRepeats.back().LineNumber;
        throw BadScript("this 'repeat' has no 'end'");
    }
    m_lineNumber = 0;
}

/// A repeated block is unrolled as it is read: each copy of a step keeps the number of the line it was written on.
void Script::ReadLine(Line& line) {
    const std::string word = line.TakeWord("a word");
    if (word == "repeat") {
        const float count = line.TakeNumberWithin("COUNT", 1.0f, MostRepeats);
        line.RequireEnd();
        // An index, not an iterator, because m_steps may reallocate as the block's steps are
        // added.
        m_openRepeats.push_back({m_lineNumber, static_cast<int>(count), m_steps.size()});
    } else if (word == "end") {
        line.RequireEnd();
        if (m_openRepeats.empty())
            throw BadScript("there is no 'repeat' for this 'end'");
        const OpenRepeat block = m_openRepeats.back();
        m_openRepeats.pop_back();
        // A vector's own range may not be inserted into itself, hence the copy. With COUNT 3 and
        // steps A B, the loop appends A B twice, giving six steps. An inner block is already
        // unrolled when the outer 'end' copies it.
        const std::vector<NumberedStep> once(m_steps.begin() + static_cast<std::ptrdiff_t>(block.FirstStep),
                                             m_steps.end());
        for (int copy = 1; copy < block.Count; ++copy)
            m_steps.insert(m_steps.end(), once.begin(), once.end());
    } else {
        m_steps.push_back({m_lineNumber, ReadStep(word, line)});
    }
}

void Script::Play(Playthrough& playthrough) {
    for (const NumberedStep& step : m_steps) {
        m_lineNumber = step.LineNumber;
        step.Play(playthrough);
        // Checked while m_lineNumber still names the step, so that a throw here is placed at its
        // line.
        RequireCleanLog();
    }
    m_lineNumber = 0;
}

std::string Script::Place() const {
    return m_lineNumber > 0 ? fmt::format("{}:{}", m_file.string(), m_lineNumber) : m_file.string();
}

}  // namespace hg
