#include "core/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

#include "engine/assets.h"
#include "engine/content_error.h"
#include "engine/http.h"
#include "engine/text.h"

namespace lift {
namespace {

/// A settings file is a few hundred bytes; anything much larger is a mistake.
constexpr std::size_t kLargestFile = 1 << 20;

std::string ReadText(const QJsonValue& value, const std::string& key) {
  if (!value.isString()) throw ContentError('"' + key + "\" must be a string");
  return value.toString().toStdString();
}

std::string ReadWebAddress(const QJsonValue& value, const std::string& key) {
  std::string url = ReadText(value, key);
  if (url.empty() || url.starts_with("https://") || url.starts_with("http://")) return url;
  throw ContentError('"' + key + "\" must be an HTTP or HTTPS address");
}

std::string AsFolder(std::string url) {
  if (!url.empty() && !url.ends_with('/')) url += '/';
  return url;
}

Account ReadAccount(const QJsonValue& value) {
  static const std::map<std::string, Account::Opens> kEffects{
      {"menu", Account::Opens::Menu},
      {"inspection_demo", Account::Opens::InspectionDemo},
      {"operation_demo", Account::Opens::OperationDemo}};

  if (!value.isObject()) throw ContentError("each of \"accounts\" must be an object");
  const auto effect = kEffects.find(ReadText(value["opens"], "opens"));
  if (effect == kEffects.end()) {
    throw ContentError("\"opens\" must be menu, inspection_demo or operation_demo");
  }
  return {ToLower(ReadText(value["user"], "user")),
          ToLower(ReadText(value["password"], "password")), effect->second};
}

void ReadKey(Settings& settings, const std::string& key, const QJsonValue& value) {
  if (key == "lms_api_url") {
    settings.lmsApiUrl = AsFolder(ReadText(value, key));
    if (!IsSafeForCredentials(settings.lmsApiUrl)) {
      throw ContentError("\"lms_api_url\" must be an HTTPS address, or HTTP on a loopback address");
    }
  } else if (key == "video_base_url") {
    settings.videoBaseUrl = AsFolder(ReadWebAddress(value, key));
  } else if (key == "forgot_password_url") {
    settings.forgotPasswordUrl = ReadWebAddress(value, key);
  } else if (key == "status_log_url") {
    settings.statusLogUrl = ReadWebAddress(value, key);
  } else if (key == "accounts") {
    if (!value.isArray()) throw ContentError("\"accounts\" must be a list");
    settings.accounts.clear();
    for (const QJsonValue entry : value.toArray()) settings.accounts.push_back(ReadAccount(entry));
  } else {
    throw ContentError("unknown key \"" + key + '"');
  }
}

}  // namespace

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

void Settings::Override(const std::string& path) {
  QJsonParseError syntax;
  const auto document =
      QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(path, kLargestFile)), &syntax);
  try {
    if (document.isNull()) throw ContentError("not JSON: " + syntax.errorString().toStdString());
    if (!document.isObject()) throw ContentError("the settings must be a JSON object");
    const QJsonObject object = document.object();
    for (const QString& key : object.keys()) ReadKey(*this, key.toStdString(), object[key]);
  } catch (const ContentError& failure) {
    throw ContentError(path + ": " + failure.what());
  }
}

}  // namespace lift
