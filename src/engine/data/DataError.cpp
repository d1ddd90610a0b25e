/*
 * Builds an error message from the inside out as the exception passes each reader.
 */
#include "engine/data/DataError.h"

#include <fmt/core.h>

namespace hg {

DataError::DataError(std::string problem) : m_problem(std::move(problem)), m_message(m_problem) {}

void DataError::AddField(std::string_view field) {
    // Adding "[1]", then "Limits", then "Hinge" gives "Hinge.Limits[1]": no dot goes before a
    // bracket.
    const bool needsDot = !m_field.empty() && !m_field.starts_with('[');
    m_field = fmt::format("{}{}{}", field, needsDot ? "." : "", m_field);
    m_message = fmt::format("field '{}': {}", m_field, m_problem);
}

void DataError::AddFile(std::string_view file, std::string_view object) {
    // Directly nested InFile calls for one path add this prefix only once.
    const std::string prefix = fmt::format("{}: ", file);
    if (!object.empty())
        m_message = fmt::format("{}object '{}'{} {}", prefix, object, m_field.empty() ? ":" : ",", m_message);
    else if (!m_message.starts_with(prefix))
        m_message = prefix + m_message;

    // To a file that refers to this one, all of that is the problem.
    m_problem = m_message;
    m_field.clear();
}

}  // namespace hg
