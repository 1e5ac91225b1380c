/*
 * Runs all tests under one QGuiApplication; the platform variables are set before it is
 * constructed, because it reads them then.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>

#include "app/qt_log.h"
#include "support/platform.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  lift::test::ProvideRuntimeFolder();
  if (!qEnvironmentVariableIsSet("LIFT_TEST_DRAWS")) lift::test::UseNoDisplay();
  lift::RouteQtMessagesToLog();
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
