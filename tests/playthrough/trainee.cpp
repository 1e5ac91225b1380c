/*
 * Plays a module by repeating one small action until a condition is met. The playing calls share
 * PlayWhile, which works an open window or else touches the due object, and lets a frame pass when
 * neither could act. Each change of the due row renews the patience and starts again with the
 * first move. Problems that need not stop the run gather in faults_, while a dead end throws.
 */
#include "playthrough/trainee.h"

#include <algorithm>
#include <stdexcept>

#include "playthrough/progress.h"
#include "ui/test_window.h"

namespace lift::test {
namespace {

/// Seconds without a finished step after which the trainee gives up.
constexpr double kPatience = 400;

std::string DescribeDeadEnd() {
  std::string text = "Stuck in " + TheEngine().SceneName() + " before the step \"" + DueName() +
                     "\", after \"" + Script()._currentState + "\"; open windows:";
  for (const std::string& window : OpenWindows()) text += ' ' + window;
  return text;
}

}  // namespace

Trainee::Trainee(Device& device, Route route, const Habits& habits)
    : device_(device), route_(std::move(route)) {
  if (!TheEngine().FindComponent<Scenario>()) {
    throw std::runtime_error("The scene " + TheEngine().SceneName() + " holds no module");
  }
  if (!habits.shotsFolder.empty()) album_.emplace(device, habits.shotsFolder, habits.coverHelp);
  if (habits.mistakes) mischief_.emplace(device, *habits.mistakes);
  // Without mistakes the seed is 0, so the test window gets a fixed seed in either case.
  TestWindow::Instance()->SetSeed(habits.mistakes.value_or(0));
  device_.afterFrame = [this] {
    if (album_) album_->Watch();
    if (!mischief_) return;
    device_.frameTime = mischief_->FrameTime();
    // Otherwise what a seed does would depend on how long a video takes to load.
    device_.AwaitOutsideWork(10);
  };
}

// The callback holds `this`, so it must not stay on the device, which outlives the trainee.
Trainee::~Trainee() { device_.afterFrame = {}; }

void Trainee::PlayUntil(const std::string& step) {
  PlayWhile([&] { return !IsDone(step); });
}

// Of 10 steps, a due row of 9 or 10 is accepted at the end, and 8 is a fault.
void Trainee::FinishExercise() {
  PlayWhile([] { return !IsOpen("TakeTestWindow") && !IsOpen("TestWindow"); });
  // A tour ends on its last row without marking it.
  if (DueRow() + 1 < Steps().size()) faults_.insert("the module ended before " + DueName());
}

void Trainee::TakeTest(bool pass) {
  passing_ = pass;
  const auto result = device_.Find<ui::Label>("TestWindow/ResultView");
  PlayWhile([&] { return result.Text().empty(); });
  Study("result");
  const bool passed = result.Text().find("<color=green>") != std::string::npos;
  // A careless trainee sometimes ticks a random box, so the result then proves nothing.
  if (!mischief_ && passed != pass) faults_.insert("unexpected result: " + result.Text());
}

std::set<std::string> Trainee::Faults() const {
  std::set<std::string> faults = faults_;
  for (const std::string& error : device_.log.errors) faults.insert("logged: " + error);
  for (const std::string& warning : device_.log.warnings) {
    // Warnings from QML files in the resources start with "qrc:"; other warnings are not counted.
    if (warning.starts_with("qrc:")) faults.insert("logged: " + warning);
  }
  return faults;
}

void Trainee::PlayWhile(const std::function<bool()>& unfinished) {
  const Engine& engine = TheEngine();
  const auto scene = engine.SceneSerial();
  std::size_t due = DueRow();
  double deadline = engine.clock.Now() + kPatience;
  while (unfinished()) {
    if (!WorkWindows() && !TouchDueObject()) device_.Step();
    if (mischief_ && unfinished()) mischief_->Strike();

    if (engine.SceneSerial() != scene) throw std::runtime_error("The module was left");
    if (engine.clock.Now() > deadline) throw std::runtime_error(DescribeDeadEnd());
    // The exchange stores the new row and yields the old one, so this is true once for each
    // change.
    if (std::exchange(due, DueRow()) != DueRow()) {
      deadline = engine.clock.Now() + kPatience;
      tries_ = 0;
      CheckStepOrder();
    }
  }
}

void Trainee::CheckStepOrder() {
  // Done steps must all come before open ones: done, done, open passes, while done, open, done is
  // a fault.
  if (!std::ranges::is_partitioned(Steps(), &States::Exercise::Value)) {
    faults_.insert("a later step was accepted before " + DueName());
  }
}

const Move* Trainee::DueMove() const {
  if (DueRow() == Steps().size()) return nullptr;
  for (const std::string& name : Steps()[DueRow()].Names) {
    const auto found = route_.find(name);
    // With two moves, tries 0, 1 and 2 take the first, the second and the first again. An entry
    // needs at least one move, which LoadRoute ensures.
    if (found != route_.end()) return &found->second[tries_ % found->second.size()];
  }
  return nullptr;
}

/// Reads the screen, and photographs it once its windows have faded in.
void Trainee::Study(const std::string& subject) {
  if (mischief_) return;
  // A touch was aimed at the view as it is now, so no time may pass before its tap.
  if (album_ && !subject.starts_with("touch")) device_.RunFor(0.25);
  for (const std::string& fault : FindTextFaults()) faults_.insert(fault);
  if (album_) album_->Shoot(subject);
}

}  // namespace lift::test
