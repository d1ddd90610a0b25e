#pragma once

#include "drive/Words.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hg {

/// A script's file. All of it is read before any is played, so a slip in the last line does not cost a whole run.
class Script {
public:
    explicit Script(std::filesystem::path file) : m_file(std::move(file)) {}

    /// Throws a `BadScript`.
    void Read();
    void Play(Playthrough& playthrough);

    /// What a first line of the form "# options: --touch" asks for.
    const std::string& Options() const { return m_options; }

    /// "file:line" while a line is being read or played, which it still is when that throws; otherwise the file.
    std::string Place() const;

private:
    struct NumberedStep {
        int LineNumber;
        Step Play;
    };
    struct OpenRepeat {
        int LineNumber;
        int Count;
        size_t FirstStep;
    };

    void ReadLine(Line& line);

    std::filesystem::path m_file;
    std::string m_options;
    std::vector<NumberedStep> m_steps;
    std::vector<OpenRepeat> m_openRepeats;
    int m_lineNumber = 0;
};

}  // namespace hg
