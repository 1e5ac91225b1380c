/*
 * Translates the markup of labels into the styled text that Qt Quick renders. `ToStyledText`
 * converts the tags it knows and escapes all other characters, so an unknown or unfinished tag
 * appears as it was typed. `AsPlainText` prepares text that is to be put into markup: it breaks up
 * possible tags with a word joiner, which `ToStyledText` takes out again at the end.
 */
#include "engine/rich_text.h"

#include <QColor>
#include <optional>

#include "engine/text.h"

namespace lift {
namespace {

/// A character of no width; after "<" it keeps what follows from being read as a tag.
constexpr std::string_view kWordJoiner = "\u2060";

std::optional<std::string> StyledTag(std::string_view tag) {
  if (tag == "<b>" || tag == "</b>" || tag == "<i>" || tag == "</i>") return std::string(tag);
  if (tag == "</color>") return "</font>";

  constexpr std::string_view kColor = "<color=";
  if (!tag.starts_with(kColor)) return std::nullopt;
  // Cuts off the prefix and the closing ">": "<color=red>" has 11 characters, and 11 - 7 - 1
  // leaves the 3 of "red".
  std::string_view name = tag.substr(kColor.size(), tag.size() - kColor.size() - 1);
  // Pure red is too pale to read on a light panel.
  if (name == "red") name = "firebrick";
  const QColor color(QString::fromUtf8(name));
  // An unknown or empty colour name makes the tag ordinary text.
  if (!color.isValid()) return std::nullopt;
  return "<font color=\"" + color.name().toStdString() + "\">";
}

std::string Escaped(char character, bool afterBlank) {
  switch (character) {
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '&':
      return "&amp;";
    case '\n':
      return "<br>";
    case '\r':
      return "";
    case ' ':
      // Styled text collapses a run of blanks into one, so each blank after the first becomes a
      // fixed one: two blanks give " &nbsp;".
      return afterBlank ? "&nbsp;" : " ";
    default:
      return {character};
  }
}

}  // namespace

std::string ToStyledText(std::string_view markup) {
  std::string styled;
  for (std::size_t at = 0; at < markup.size(); ++at) {
    if (markup[at] == '<') {
      // Stopping at "<" too means that in "a < b <b>" the first "<" is not closed and is escaped,
      // while the tag after it still works.
      const std::size_t end = markup.find_first_of("<>", at + 1);
      const bool closed = end != std::string_view::npos && markup[end] == '>';
      if (const auto tag = closed ? StyledTag(markup.substr(at, end - at + 1)) : std::nullopt) {
        styled += *tag;
        // The loop's own increment then steps past the ">".
        at = end;
        continue;
      }
    }
    styled += Escaped(markup[at], at > 0 && markup[at - 1] == ' ');
  }
  // Joiners may go only now that the tags have been read. `AsPlainText` on "<b>" puts one after
  // the "<", so no tag matches, and the result here is "&lt;b&gt;".
  return ReplaceAll(styled, kWordJoiner, "");
}

std::string AsPlainText(std::string_view text) {
  return ReplaceAll(std::string(text), "<", "<" + std::string(kWordJoiner));
}

}  // namespace lift
