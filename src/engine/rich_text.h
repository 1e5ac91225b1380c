#pragma once

#include <string>
#include <string_view>

namespace lift {

/// Turns the markup of labels into Qt's styled text. The markup knows <b>, <i>, <color=name>,
/// <color=#rrggbb>, their closing tags and line breaks. Everything else is shown as written.
std::string ToStyledText(std::string_view markup);

/// Markup that shows `text` as written, for text that comes from outside.
std::string AsPlainText(std::string_view text);

}  // namespace lift
