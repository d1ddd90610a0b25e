#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace hg {

/// Data that cannot be used. It is thrown with only the problem, and each reader that it passes on its way out
/// adds what it knows: "scenes/Barn.json: object 'Door', field 'Hinge.Limits[1]': expected a number, found a text".
class DataError : public std::exception {
public:
    explicit DataError(std::string problem);

    const char* what() const noexcept override { return m_message.c_str(); }

    /// Puts a field's name, or "[index]", in front of the field path so far.
    void AddField(std::string_view field);

    /// Completes the message. `object` is empty for a file that describes no objects.
    void AddFile(std::string_view file, std::string_view object = {});

private:
    std::string m_problem;
    std::string m_field;
    std::string m_message;
};

/// Runs `read`, and names `field` in any `DataError` that it throws.
template <class Read>
decltype(auto) InField(std::string_view field, Read&& read) {
    try {
        return read();
    } catch (DataError& error) {
        error.AddField(field);
        throw;
    }
}

/// The same for one element of a list.
template <class Read>
decltype(auto) InElement(std::size_t index, Read&& read) {
    try {
        return read();
    } catch (DataError& error) {
        error.AddField("[" + std::to_string(index) + "]");
        throw;
    }
}

/// The same for a whole file.
template <class Read>
decltype(auto) InFile(std::string_view file, Read&& read) {
    try {
        return read();
    } catch (DataError& error) {
        error.AddFile(file);
        throw;
    }
}

}  // namespace hg
