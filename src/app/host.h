#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

namespace lift {

/// What QML can ask of the program, under the name `host`.
class Host : public QObject {
  Q_OBJECT

 public:
  /// Sends a message, with a bool, a whole number, a string or nothing, to a scene object.
  Q_INVOKABLE void send(const QString& object, const QString& message,
                        const QVariant& argument = {}) const;

  /// A label's markup as styled text.
  Q_INVOKABLE QString styled(const QString& markup) const;

  /// Where the picture of that name lies. A missing picture is logged; it and "" give no address.
  Q_INVOKABLE QUrl pictureUrl(const QString& name) const;
};

}  // namespace lift
