#pragma once

#include <stdexcept>

namespace lift {

/// Thrown by the readers of data files. The message names the file and what is wrong with it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lift
