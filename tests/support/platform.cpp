#include "support/platform.h"

#include <QCoreApplication>

namespace lift::test {

void UseNoDisplay() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
}

std::string FixturesFolder() {
  return QCoreApplication::applicationDirPath().toStdString() + "/fixtures";
}

}  // namespace lift::test
