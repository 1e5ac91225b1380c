#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The program's log. Entries go to standard error as "info: ", "warning: " or "error: " + text.
namespace lift::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(Level level, std::string_view text);

/// The sink that is in place unless it was replaced.
void WriteToStandardError(Level level, std::string_view text);

/// Sends all further entries to `sink` and returns the sink that it replaces.
Sink ReplaceSink(Sink sink);

/// A number in its shortest plain form: 1, 0.5, -2.
std::string Decimal(double number);

}  // namespace lift::Log
