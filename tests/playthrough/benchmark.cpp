// Plays modules with real drawing at 1280×720 and prints a line of JSON with the figures of each.

#include <sys/resource.h>

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickView>
#include <QTimer>
#include <algorithm>

#include "app/frame_loop.h"
#include "app/qt_log.h"
#include "engine/text.h"
#include "playthrough/entrance.h"
#include "playthrough/trainee.h"
#include "scene/highlight.h"
#include "support/platform.h"

namespace lift::test {
namespace {

/// Tells a child process when it was launched.
constexpr char kLaunchTime[] = "LIFT_BENCHMARK_LAUNCH_MS";

double Milliseconds(std::chrono::nanoseconds time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

double Now() { return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()); }

double Rounded(double value) { return std::round(value * 100) / 100; }

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return Rounded(samples.at(static_cast<std::size_t>(share * (samples.size() - 1))));
}

double MemoryInMegabytes(const QString& field) {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  const QString rest = QString(status.readAll()).section(field + ':', 1);
  return std::round(rest.section("kB", 0, 0).toDouble() / 1024);
}

/// The processor's time that this process has used on all its threads, in seconds.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunEventsFor(std::chrono::milliseconds time) {
  QEventLoop events;
  QTimer::singleShot(time, &events, &QEventLoop::quit);
  events.exec();
}

/// Lets the program run in real time with its own frame loop, as it does for a trainee, and
/// notes how often it draws the window and how busy it keeps the processor.
void MeasureRealTime(Device& device, const QString& name, QJsonObject& figures) {
  using namespace std::chrono_literals;
  device.DrawOnlyScreenshots(false);
  const FrameLoop loop(device.application);
  RunEventsFor(500ms);
  int frames = 0;
  const QObject receiver;
  QObject::connect(&device.application.Window(), &QQuickWindow::frameSwapped, &receiver,
                   [&] { ++frames; });
  const double start = Now();
  const double busy = ProcessorSeconds();
  RunEventsFor(5s);
  const double seconds = (Now() - start) / 1000;
  figures[name + "_fps"] = Rounded(frames / seconds);
  figures[name + "_cpu_percent"] = std::round(100 * (ProcessorSeconds() - busy) / seconds);
  device.DrawOnlyScreenshots();
}

/// While the trainee reads a step, and then with its hint on show, which has only just begun.
void MeasureReading(Device& device, Highlight2& hint, QJsonObject& figures) {
  hint.SetHighLightEnabled(false);
  // A clip that the step began may still be playing.
  int stillFrames = 0;
  const bool still = device.RunUntil(
      [&] {
        stillFrames = device.application.Drawn().changed ? 0 : stillFrames + 1;
        return stillFrames == 30;
      },
      10);
  if (!still) Log::Info("The scene still moves while the trainee reads");
  MeasureRealTime(device, "reading", figures);
  hint.SetHighLightEnabled(true);
  MeasureRealTime(device, "hint", figures);
}

void MeasurePlay(Device& device, const CourseModule& module, QJsonObject& figures) {
  std::vector<double> logic, frames;
  SceneView::Statistics most;
  bool hintWasEnabled = true;
  bool readingMeasured = false;
  Trainee trainee(device, RouteOf(module), {});
  device.afterFrame = [&] {
    logic.push_back(Milliseconds(device.lastFrameCost));
    const SceneView::Statistics drawn = device.application.Drawn();
    most.meshes = std::max(most.meshes, drawn.meshes);
    most.triangles = std::max(most.triangles, drawn.triangles);
    const double start = Now();
    device.Draw();
    // A frame in which the 3D view has not changed draws little, and would flatter the figures.
    if (drawn.changed) frames.push_back(logic.back() + Now() - start);
    // A step's hint is unseen until the trainee, having read the step, asks for it.
    auto* hint = TheEngine().FindComponent<Highlight2>();
    const bool asked = hint && hint->HighLightEnabled() && !std::exchange(hintWasEnabled, true);
    if (asked && !std::exchange(readingMeasured, true)) MeasureReading(device, *hint, figures);
    if (hint && !hint->HighLightEnabled()) hintWasEnabled = false;
  };
  trainee.FinishExercise();
  trainee.TakeTest();
  figures["logic_p99_ms"] = Percentile(logic, 0.99);
  figures["frame_median_ms"] = Percentile(frames, 0.5);
  figures["frame_p99_ms"] = Percentile(frames, 0.99);
  figures["triangles"] = static_cast<int>(most.triangles);
  figures["meshes_drawn"] = static_cast<int>(most.meshes);
}

void MeasureReloads(Device& device, int count, QJsonObject& figures) {
  for (int load = 1; load <= count; ++load) {
    TheEngine().store.DeleteAll();
    TheEngine().LoadScene(TheEngine().SceneName());
    device.RunFor(0.5);
    device.Draw();
    if (load % 10 == 0) figures[QString("rss_mb_load_%1").arg(load)] = MemoryInMegabytes("VmRSS");
  }
}

QJsonObject Measure(const CourseSetup& course, const CourseModule& module, int reloads) {
  QJsonObject figures{{"course", QString::fromStdString(course.name)},
                      {"module", QString::fromStdString(ToLower(module.name))}};
  auto options = Application::Options::Shipped();
  options.course = &course;
  Device device(options);
  device.DrawOnlyScreenshots();
  device.Reach("Language");
  device.Draw();
  figures["first_screen_ms"] = std::round(Now() - qEnvironmentVariable(kLaunchTime).toDouble());

  LogIn(device, "us");
  device.Reach("MainMenu");
  device.Tap(module.name);
  device.Reach("StartModule");
  device.Draw();
  const double pressed = Now();
  LeaveCard(device, module);
  device.Draw();
  figures["scene_load_ms"] = std::round(Now() - pressed);

  MeasurePlay(device, module, figures);
  MeasureReloads(device, reloads, figures);
  figures["peak_rss_mb"] = MemoryInMegabytes("VmHWM");
  return figures;
}

/// Each module gets a process of its own, so that its start and its memory are its own.
int LaunchEach(const QStringList& wanted, const QString& reloads) {
  int launched = 0;
  for (const CourseSetup& course : CourseSetup::All()) {
    for (const CourseModule& module : course.modules) {
      const QStringList names{course.name.c_str(), ToLower(module.name).c_str()};
      if (module.id == course.IntroductionSceneId() || names.mid(0, wanted.size()) != wanted)
        continue;
      qputenv(kLaunchTime, QByteArray::number(Now(), 'f'));
      const QStringList arguments = names + QStringList{"--reloads", reloads};
      if (QProcess::execute(QCoreApplication::applicationFilePath(), arguments) != 0) return 1;
      ++launched;
    }
  }
  if (launched == 0) Log::Error("There is no such course or module");
  return launched > 0 ? 0 : 2;
}

int Run(int argc, char** argv) {
  RouteQtMessagesToLog();
  UseDisplay(argv);
  const QGuiApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addPositionalArgument("COURSE MODULE", "By default, all of them", "[COURSE MODULE]");
  parser.addOption({"reloads", "Then load the scene N times, watching the memory", "N", "0"});
  parser.process(application);
  const QStringList names = parser.positionalArguments();
  if (!qEnvironmentVariableIsSet(kLaunchTime)) return LaunchEach(names, parser.value("reloads"));

  const CourseSetup& course = *CourseSetup::Find(names[0].toStdString());
  try {
    const QJsonObject figures = Measure(course, *FindModule(course, names[1].toStdString()),
                                        parser.value("reloads").toInt());
    std::puts(QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
  } catch (const std::runtime_error& failure) {
    Log::Error(failure.what());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace lift::test

int main(int argc, char** argv) { return lift::test::Run(argc, argv); }
