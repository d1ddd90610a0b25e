#pragma once

#include <stdexcept>

namespace hg {

/// A file could not be read or written, is damaged, or lacks what was asked of it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hg
