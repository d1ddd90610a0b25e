#pragma once

#include "drive/Comparison.h"
#include "drive/Field.h"

#include <optional>
#include <string>

namespace hg {

class Line;

/// "FIELD OP VALUE", as `expect` and `until` take it.
class Expectation {
public:
    explicit Expectation(Line& line);

    /// Empty when it is met.
    std::optional<std::string> Complaint() const;

private:
    Field m_field;
    Comparison m_comparison;
};

}  // namespace hg
