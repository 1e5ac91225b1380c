/*
 * Case and trimming go through QString, while replacement works on the bytes.
 */
#include "engine/text.h"

#include <QString>

namespace lift {

std::string ToUpper(std::string_view text) {
  return QString::fromUtf8(text).toUpper().toStdString();
}

std::string ToLower(std::string_view text) {
  return QString::fromUtf8(text).toLower().toStdString();
}

std::string Trimmed(std::string_view text) {
  return QString::fromUtf8(text).trimmed().toStdString();
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would be found everywhere, and the loop would never end.
  if (from.empty()) return text;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace lift
