/*
 * Holds the integers in a map and mirrors them to a file. The file is read once, on construction;
 * after that, lookups use the map alone and each change rewrites the whole file.
 */
#include "engine/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "engine/log.h"

// The file is one JSON object. Keys are percent-encoded, so that any bytes survive.

namespace lift {

Store::Store(std::string path) : path_(std::move(path)) {
  if (path_.empty() || !QFile::exists(QString::fromStdString(path_)) || Read()) return;
  // Reading may have stored some entries before it met a bad one, and a corrupt file must count as
  // empty.
  values_.clear();
  SetAside();
}

int Store::GetInt(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? 0 : found->second;
}

void Store::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Write();
}

void Store::DeleteAll() {
  values_.clear();
  Write();
}

bool Store::Read() {
  QFile file(QString::fromStdString(path_));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) return false;
  const QJsonObject object = document.object();
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    const int value = entry->toInt();
    if (!entry->isDouble() || entry->toDouble() != value) return false;
    values_[QByteArray::fromPercentEncoding(entry.key().toUtf8()).toStdString()] = value;
  }
  return true;
}

void Store::SetAside() const {
  const QString path = QString::fromStdString(path_);
  QString aside = path + ".corrupt";
  // Earlier copies are never overwritten: after "x.corrupt" come "x.2.corrupt" and "x.3.corrupt".
  for (int number = 2; QFile::exists(aside); ++number) {
    aside = path + '.' + QString::number(number) + ".corrupt";
  }
  const bool moved = QFile::rename(path, aside);
  Log::Error("The stored values in " + path_ + " are corrupt" +
             (moved ? " and were set aside as " + aside.toStdString() : ""));
}

void Store::Write() {
  if (path_.empty()) return;
  QJsonObject object;
  for (const auto& [key, value] : values_) {
    object[QString::fromUtf8(QByteArray::fromStdString(key).toPercentEncoding())] = value;
  }
  QSaveFile file(QString::fromStdString(path_));
  // The save file puts its temporary file beside the target, so the directory has to exist before
  // it is opened.
  QDir().mkpath(QFileInfo(file.fileName()).path());
  if (file.open(QIODevice::WriteOnly)) {
    file.write(QJsonDocument(object).toJson());
    if (file.commit()) return;
  }
  // A later write that succeeds does not set this back.
  kept_ = false;
  Log::Error("Could not write " + path_ + ": " + file.errorString().toStdString());
}

}  // namespace lift
