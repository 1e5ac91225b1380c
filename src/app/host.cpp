/*
 * Answers what QML asks through `host`, by turning Qt's types into the engine's and back. Failures
 * end in the log and not in QML.
 */
#include "app/host.h"

#include "engine/content_error.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/rich_text.h"

namespace lift {
namespace {

// Numbers from QML come as `Int` or `Double`, and both are sent as an int; a type not listed gives
// the empty argument.
MessageArgument ToArgument(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
    case QMetaType::Double:
      return value.toInt();
    case QMetaType::QString:
      return value.toString().toStdString();
    default:
      return {};
  }
}

}  // namespace

void Host::send(const QString& object, const QString& message, const QVariant& argument) const {
  SceneObject* receiver = TheEngine().FindObject(object.toStdString());
  // A missing object and a message that no script takes end in the same log line.
  if (!receiver || !receiver->SendMessage(message.toStdString(), ToArgument(argument))) {
    Log::Error(QString("No script on \"%1\" receives \"%2\"").arg(object, message).toStdString());
  }
}

QString Host::styled(const QString& markup) const {
  return QString::fromStdString(ToStyledText(markup.toStdString()));
}

QUrl Host::pictureUrl(const QString& name) const {
  if (name.isEmpty()) return {};
  try {
    const std::string path = TheEngine().assets.Require(AssetKind::Picture, name.toStdString());
    return QUrl::fromLocalFile(QString::fromStdString(path));
  } catch (const ContentError& failure) {
    // `Require` reports failure by throwing, and the exception must not travel on through Qt's
    // call from QML.
    Log::Error(failure.what());
    return {};
  }
}

}  // namespace lift
