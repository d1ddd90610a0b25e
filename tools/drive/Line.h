#pragma once

#include "engine/data/Data.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace hg {

/// Takes a line of a script apart from left to right. Blanks separate its pieces, except inside double quotes or
/// brackets, and a piece that begins with `#` starts a comment. Whatever does not fit is a `BadScript`.
class Line {
public:
    explicit Line(std::string_view text) : m_rest(text) { SkipBlanks(); }

    bool IsAtEnd() const { return m_rest.empty() || m_rest.front() == '#'; }
    void RequireEnd() const;

    /// Without its quotes. `what` names the piece in the complaint about a missing one.
    std::string TakeWord(std::string_view what);
    std::string TakeOneOf(std::initializer_list<std::string_view> choices);
    float TakeNumber(std::string_view what);
    float TakeNumberWithin(std::string_view what, float lowest, float highest);
    float TakeSeconds();
    Data TakeJson();

private:
    std::string_view TakePiece(std::string_view what);
    void SkipBlanks();

    std::string_view m_rest;
};

}  // namespace hg
