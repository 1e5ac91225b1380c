#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace lift::test {

/// Collects the log for as long as it lives. Entries also go to standard error when `echo` is set.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// How many entries, of any level, hold `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> all;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  bool echo;

 private:
  Log::Sink previous_;
};

}  // namespace lift::test
