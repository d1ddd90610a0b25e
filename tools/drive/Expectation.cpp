/*
 * Joins a field and a comparison into a check that explains itself when it is not met.
 */
#include "drive/Expectation.h"

#include "drive/Errors.h"
#include "drive/Line.h"
#include "engine/data/Json.h"

#include <fmt/core.h>

namespace hg {

Expectation::Expectation(Line& line) : m_field(line.TakeWord("a FIELD")), m_comparison(line) {}

// Something missing is a complaint like a wrong value, so a caller can wait for it to appear. A
// BadScript passes through, since waiting would not mend it.
std::optional<std::string> Expectation::Complaint() const {
    try {
        const Data actual = m_field.Get();
        if (m_comparison.Holds(actual))
            return std::nullopt;
        return fmt::format("expected {} {}, but it is {}", m_field.Text(), m_comparison.Text(), ToJson(actual));
    } catch (const Missing& missing) {
        return fmt::format("expected {} {}, but {}", m_field.Text(), m_comparison.Text(), missing.what());
    }
}

}  // namespace hg
