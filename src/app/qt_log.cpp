#include "app/qt_log.h"

#include <QCoreApplication>
#include <QThread>

#include "engine/log.h"

namespace lift {
namespace {

Log::Level LevelOf(QtMsgType type) {
  if (type == QtDebugMsg || type == QtInfoMsg) return Log::Level::Info;
  return type == QtWarningMsg ? Log::Level::Warning : Log::Level::Error;
}

void HandleMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::string text = message.toStdString();
  const Log::Level level = LevelOf(type);
  const auto* application = QCoreApplication::instance();
  // A replaced sink belongs to the main thread, and may not outlive a fatal message.
  if (type == QtFatalMsg || !application || application->thread() != QThread::currentThread()) {
    Log::WriteToStandardError(level, text);
  } else {
    Log::Write(level, text);
  }
}

}  // namespace

void RouteQtMessagesToLog() { qInstallMessageHandler(HandleMessage); }

}  // namespace lift
