// The scripted trainee: plays one module of the real program, and exits with 0 if all was well.

#include <QCommandLineParser>
#include <QGuiApplication>

#include "app/qt_log.h"
#include "playthrough/entrance.h"
#include "playthrough/trainee.h"
#include "support/platform.h"

namespace lift::test {
namespace {

// What the command line asks for. Once ReadCommandLine returns it, course and module are not null.
struct Plan {
  const CourseSetup* course;
  const CourseModule* module;
  std::string language;
  float fps;
  Vec2 size;
  Trainee::Habits habits;
  bool keys = false;
  std::vector<std::string> assetRoots;
};

Plan ReadCommandLine(int argc, char** argv) {
  // Qt allows one application object at a time. This one serves the parser and is gone on return,
  // before Run makes the real one, whose display depends on the options read here.
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addPositionalArgument("COURSE", "kestor, kestor-us, vorn, pelvor or anchor");
  parser.addPositionalArgument("MODULE",
                               "components, inspection, operation, emergency or installation");
  parser.addOptions(
      {{"language", "us, de, es, pt or ch", "CODE", "us"},
       {"fps", "Frames a second on the stepped clock", "N", "60"},
       {"size", "The window's size", "WxH", "1280x720"},
       {"shots", "Draw the scene and save screenshots there", "DIR"},
       {"cover-help", "Paint over the help window in the screenshots"},
       {"mistakes", "Play carelessly", "SEED"},
       {"keys", "Work every button by keys alone"},
       {"assets", "Take a file from DIR before the shipped one of the same path", "DIR"}});
  parser.process(application);

  const QStringList names = parser.positionalArguments();
  const QStringList size = parser.value("size").split('x');
  // Missing or unreadable numbers become 0 here and are refused below: a size of "1280" gives a
  // height of 0.
  Plan plan{
      CourseSetup::Find(names.value(0).toStdString()), nullptr,
      parser.value("language").toStdString(),          parser.value("fps").toFloat(),
      {size.value(0).toInt(), size.value(1).toInt()},  {parser.value("shots").toStdString(), {}}};
  plan.keys = parser.isSet("keys");
  // Without the option, mistakes keeps its default, which a seed of 0 would not express.
  if (parser.isSet("mistakes")) plan.habits.mistakes = parser.value("mistakes").toUInt();
  plan.habits.coverHelp = parser.isSet("cover-help");
  for (const QString& folder : parser.values("assets")) {
    plan.assetRoots.push_back(folder.toStdString());
  }
  if (plan.course) plan.module = FindModule(*plan.course, names.value(1).toStdString());
  // showHelp ends the process with code 2, so a plan that fails this check is not returned. At the
  // lowest rate of 4, a frame lasts a quarter of a second.
  if (names.size() != 2 || !plan.module || plan.fps < 4 || plan.size.x < 1 || plan.size.y < 1) {
    parser.showHelp(2);
  }
  return plan;
}

// Plays the module and gathers what went wrong. As a set, the result names a fault once however
// often it occurred.
std::set<std::string> Play(const Plan& plan) {
  auto options = Application::Options::Shipped();
  options.course = plan.course;
  options.windowSize = plan.size;
  options.extraAssetRoots = plan.assetRoots;
  Device device(options);
  device.log.echo = true;
  device.frameTime = 1 / plan.fps;
  device.DrawOnlyScreenshots();
  device.usesKeys = plan.keys;

  // Declared outside the try block, so that the faults noted before an exception can still be
  // collected after it. It stays empty when the login or the menu already fails.
  std::optional<Trainee> trainee;
  std::set<std::string> faults;
  try {
    LogIn(device, plan.language);
    OpenModule(device, *plan.module);
    trainee.emplace(device, RouteOf(*plan.module), plan.habits);
    trainee->FinishExercise();
    trainee->TakeTest();
  } catch (const std::runtime_error& failure) {
    faults.insert(failure.what());
  }
  if (trainee) faults.merge(trainee->Faults());
  return faults;
}

int Run(int argc, char** argv) {
  RouteQtMessagesToLog();
  const Plan plan = ReadCommandLine(argc, argv);
  // The display has to be chosen before the QGuiApplication is made, which picks its platform on
  // construction. Only screenshots need real drawing.
  if (plan.habits.shotsFolder.empty()) {
    UseNoDisplay();
  } else {
    UseDisplay(argv);
  }
  const QGuiApplication application(argc, argv);
  const auto faults = Play(plan);
  for (const std::string& fault : faults) std::printf("FAULT: %s\n", fault.c_str());
  std::puts(faults.empty() ? "The module was played to its result." : "The module has faults.");
  return faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace lift::test

int main(int argc, char** argv) { return lift::test::Run(argc, argv); }
