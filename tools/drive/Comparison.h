#pragma once

#include "engine/data/Data.h"

#include <string>

namespace hg {

class Line;

/// "OP VALUE", or "~ VALUE TOLERANCE" for a number or a vector that lies within a distance.
class Comparison {
public:
    explicit Comparison(Line& line);

    /// A value that cannot be compared in this way does not pass.
    bool Holds(const Data& actual) const;

    /// As the script has it.
    std::string Text() const;

private:
    bool IsInOrder(double actual) const;

    std::string m_operator;
    Data m_expected;
    float m_tolerance = 0.0f;
};

}  // namespace hg
