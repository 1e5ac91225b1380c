/*
 * Takes over the log's sink and puts the previous one back on destruction, so nested captures must
 * end in the reverse order of their creation.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <cstdlib>

namespace lift::test {

// previous_ is declared last, so the lists exist before the new sink can write to them.
LogCapture::LogCapture()
    : echo(std::getenv("LIFT_TEST_LOG") != nullptr),
      previous_(Log::ReplaceSink([this](Log::Level level, std::string_view text) {
        all.emplace_back(text);
        if (level == Log::Level::Warning) warnings.emplace_back(text);
        if (level == Log::Level::Error) errors.emplace_back(text);
        if (echo) Log::WriteToStandardError(level, text);
      })) {}

LogCapture::~LogCapture() { Log::ReplaceSink(std::move(previous_)); }

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      all, [&](const std::string& entry) { return entry.find(text) != std::string::npos; }));
}

}  // namespace lift::test
