/*
 * Sets the environment from which Qt chooses its platform, with or without a display, so those
 * functions must run before the application object exists. FixturesFolder, in contrast, needs that
 * object.
 */
#include "support/platform.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <vector>

namespace lift::test {

void ProvideRuntimeFolder() {
  if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
  // Static, so that the folder lasts until the process exits and is then removed.
  static const QTemporaryDir folder;
  qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
}

void UseNoDisplay() {
  ProvideRuntimeFolder();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
}

void UseDisplay(char** argv) {
  if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    ProvideRuntimeFolder();
    // Frames are then drawn when the caller says so, not on a thread of their own.
    qputenv("QSG_RENDER_LOOP", "basic");
    return;
  }
  std::vector<const char*> command{"xvfb-run", "--auto-servernum", "--server-args",
                                   "-screen 0 1920x1200x24"};
  while (*argv) command.push_back(*argv++);
  command.push_back(nullptr);
  // Replaces this process with the same command under a virtual X server, where DISPLAY is set and
  // the branch above applies. execvp returns only when it fails.
  execvp(command.front(), const_cast<char**>(command.data()));
  qFatal("There is no display, and xvfb-run could not be started");
}

std::string FixturesFolder() {
  return QCoreApplication::applicationDirPath().toStdString() + "/fixtures";
}

}  // namespace lift::test
