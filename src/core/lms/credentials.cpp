/*
 * Encodes a login for requests and blanks it out of text that comes back.
 */
#include "core/lms/credentials.h"

#include <QByteArray>
#include <QString>

#include "engine/text.h"

namespace lift {

std::string EncodeCredentials(const std::string& username, const std::string& password) {
  return QByteArray::fromStdString(username + ":" + password).toBase64().toStdString();
}

std::string Redacted(std::string text, const std::string& encoded) {
  constexpr int kLongestText = 1000;
  const std::string pair = QByteArray::fromBase64(QByteArray::fromStdString(encoded)).toStdString();
  // The password begins after the first colon, so "ann:a:b" gives "a:b".
  for (const std::string& secret : {encoded, pair.substr(pair.find(':') + 1)}) {
    if (!secret.empty()) text = ReplaceAll(std::move(text), secret, "***");
  }
  // Cutting comes last, because a secret cut in two would no longer match and part of it would
  // remain.
  return QString::fromStdString(text).left(kLongestText).toStdString();
}

}  // namespace lift
