#pragma once

#include <stdexcept>

namespace hg {

/// The script cannot be carried out as it is written, whatever the game does.
class BadScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something that a script names is not in the scene just now.
class Missing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game did not do what the script expected.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hg
