#pragma once

#include <string>
#include <string_view>

// All strings are UTF-8; these functions know the letters and blanks of every language.

namespace lift {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Trimmed(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace lift
