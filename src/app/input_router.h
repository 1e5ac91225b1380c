#pragma once

#include <QObject>

namespace lift {

/// As a window's event filter, reports its touches and keys to the engine, and lets them go on to
/// the interface. The left mouse button acts as one finger.
class InputRouter : public QObject {
 protected:
  bool eventFilter(QObject* window, QEvent* event) override;
};

}  // namespace lift
