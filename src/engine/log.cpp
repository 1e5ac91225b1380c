#include "engine/log.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace lift::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink = WriteToStandardError;
  return sink;
}

}  // namespace

void Write(Level level, std::string_view text) { CurrentSink()(level, text); }
void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

void WriteToStandardError(Level level, std::string_view text) {
  constexpr std::array kPrefixes{"info: ", "warning: ", "error: "};
  std::string entry = kPrefixes.at(static_cast<std::size_t>(level));
  for (const char character : text) {
    entry += character;
    // Indented, the further lines of an entry cannot be mistaken for entries.
    if (character == '\n') entry += "  ";
  }
  entry += '\n';
  std::fwrite(entry.data(), 1, entry.size(), stderr);
}

Sink ReplaceSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

std::string Decimal(double number) {
  // Seven digits, so that a float's rounding noise does not show.
  std::array<char, 32> digits{};
  const auto result =
      std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 7);
  return {digits.data(), result.ptr};
}

}  // namespace lift::Log
