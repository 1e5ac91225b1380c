/*
 * Starts the program: it reads the command line into `Application::Options`, opens the window and
 * runs Qt's event loop, whose result is the exit code. Bad input ends the run before the window
 * system is touched.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>

#include "app/application.h"
#include "app/frame_loop.h"
#include "app/qt_log.h"
#include "core/global.h"
#include "engine/content_error.h"
#include "engine/log.h"

namespace lift {
namespace {

// The exit code when the command line, or a file that it leads to, is refused.
constexpr int kBadInput = 2;

QString CourseNames() {
  QStringList names;
  for (const CourseSetup& course : CourseSetup::All()) names << QString::fromStdString(course.name);
  return names.join(", ");
}

/// Throws a `ContentError` for bad input, and exits after `--help` or `--version`.
Application::Options ReadCommandLine(int argc, char** argv) {
  // With no window yet, so that help and complaints need no display.
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("A 3D training simulator for service lifts.");
  parser.addPositionalArgument("COURSE", "One of " + CourseNames() + "; the first is the default.",
                               "[COURSE]");
  const QCommandLineOption settings("settings", "JSON that overrides the shipped settings.",
                                    "FILE");
  const QCommandLineOption help({"h", "help"}, "Displays this help.");
  parser.addOptions({settings, help});
  const QCommandLineOption version = parser.addVersionOption();

  // `parse` leaves errors to the caller, where `process` would print them and exit; so they reach
  // the log and `kBadInput` like other bad input.
  if (!parser.parse(QCoreApplication::arguments())) {
    throw ContentError(parser.errorText().toStdString());
  }
  // `showHelp` and `showVersion` end the process. They come before the course is checked, so
  // `--help` works beside an unknown course.
  if (parser.isSet(help)) parser.showHelp();
  if (parser.isSet(version)) parser.showVersion();

  // Finding the shipped files needs a living `QCoreApplication`, here the local one above.
  auto options = Application::Options::Shipped();
  const QStringList courses = parser.positionalArguments();
  if (courses.size() > 1) throw ContentError("Unexpected argument " + courses[1].toStdString());
  if (!courses.isEmpty()) options.course = CourseSetup::Find(courses[0].toStdString());
  // Without a course argument the default from `Options` stands, so null here means that `Find`
  // knew no such name.
  if (!options.course) {
    throw ContentError(
        ("Unknown course \"" + courses[0] + "\"; choose one of " + CourseNames()).toStdString());
  }
  // Comes after the shipped settings, so that the user's file has the last word.
  if (parser.isSet(settings)) options.settings.Override(parser.value(settings).toStdString());

  // A file for each course, since the end of a course deletes all of its stored values.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  options.storeFile = folder.toStdString() + '/' + options.course->name + ".json";
  return options;
}

int Run(int argc, char** argv) {
  RouteQtMessagesToLog();
  // The name is set before the command line is read, because the folder for stored values is
  // derived from it; the version is what `--version` prints.
  QCoreApplication::setApplicationName("lift-trainer");
  QCoreApplication::setApplicationVersion(QString::fromUtf8(Global::VersionNumber));
  Application::Options options;
  try {
    options = ReadCommandLine(argc, argv);
  } catch (const ContentError& failure) {
    Log::Error(failure.what());
    return kBadInput;
  }

  const QGuiApplication gui(argc, argv);
  // Declared after `gui` and before `loop`, so that on return the loop stops first and the window
  // closes while Qt is still running.
  Application application(options);
  const FrameLoop loop(application);
  return QGuiApplication::exec();
}

}  // namespace
}  // namespace lift

int main(int argc, char** argv) { return lift::Run(argc, argv); }
