#include "drive/Script.h"

#include "drive/Errors.h"
#include "drive/Line.h"
#include "drive/Playthrough.h"

#include <fmt/core.h>

#include <fstream>

namespace hg {
namespace {

constexpr std::string_view OptionsPrefix = "# options:";

}  // namespace

void Script::Read() {
    std::ifstream stream(m_file);
    if (!stream || std::filesystem::is_directory(m_file))
        throw BadScript("the script cannot be read");

    for (std::string text; std::getline(stream, text);) {
        if (++m_lineNumber == 1 && text.starts_with(OptionsPrefix))
            m_options = text.substr(OptionsPrefix.size());
        if (Line line(text); !line.IsAtEnd())
            m_steps.push_back({m_lineNumber, ReadStep(line)});
    }
    m_lineNumber = 0;
}

void Script::Play(Playthrough& playthrough) {
    for (const NumberedStep& step : m_steps) {
        m_lineNumber = step.LineNumber;
        step.Play(playthrough);
        RequireCleanLog();
    }
    m_lineNumber = 0;
}

std::string Script::Place() const {
    return m_lineNumber > 0 ? fmt::format("{}:{}", m_file.string(), m_lineNumber) : m_file.string();
}

}  // namespace hg
