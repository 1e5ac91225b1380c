#include "playthrough/trainee.h"

#include <algorithm>
#include <stdexcept>

#include "core/states.h"
#include "playthrough/sight.h"
#include "scenarios/scenario.h"
#include "scene/active_windows.h"
#include "scene/mouse_over_object.h"
#include "ui/click_icon.h"
#include "ui/knowledge_test.h"
#include "ui/test_window.h"

namespace lift::test {
namespace {

/// Seconds without a finished step after which the trainee gives up.
constexpr double kPatience = 400;
/// In the pixels of a window that is 390 high.
constexpr float kSmallestSpot = 32;

const std::vector<States::Exercise>& Steps() { return States::Instance().Steps(); }

std::size_t DueRow() {
  return std::ranges::find(Steps(), false, &States::Exercise::Value) - Steps().begin();
}

std::string DueName() { return DueRow() < Steps().size() ? Steps()[DueRow()].Names.back() : ""; }

const std::vector<std::string>& OpenWindows() { return ActiveWindows::Instance()->Names(); }

bool IsOpen(const std::string& window) { return std::ranges::count(OpenWindows(), window) > 0; }

bool IsTouchable(const SceneObject* object) {
  return object && object->collider && object->collider->enabled &&
         ActiveWindows::Instance()->ReadyForClick() && !MouseOverObject::Instance()->IsDisabled() &&
         TheEngine().FindComponent<Scenario>()->IsListening();
}

std::string DescribeDeadEnd() {
  std::string text = "Stuck in " + TheEngine().SceneName() + " before the step \"" + DueName() +
                     "\", after \"" + TheEngine().FindComponent<Scenario>()->_currentState +
                     "\"; open windows:";
  for (const std::string& window : OpenWindows()) text += ' ' + window;
  return text;
}

}  // namespace

Trainee::Trainee(Device& device, Route route, const Habits& habits)
    : device_(device), route_(std::move(route)) {
  if (!TheEngine().FindComponent<Scenario>()) {
    throw std::runtime_error("The scene " + TheEngine().SceneName() + " holds no module");
  }
  if (!habits.shotsFolder.empty()) album_.emplace(device, habits.shotsFolder);
  if (habits.mistakes) mischief_.emplace(device, *habits.mistakes);
  TestWindow::Instance()->SetSeed(habits.mistakes.value_or(0));
  device_.afterFrame = [this] {
    if (album_) album_->Watch();
    if (!mischief_) return;
    device_.frameTime = mischief_->FrameTime();
    // Otherwise what a seed does would depend on how long a video takes to load.
    device_.AwaitOutsideWork(10);
  };
}

Trainee::~Trainee() { device_.afterFrame = {}; }

void Trainee::PlayUntil(const std::string& step) {
  PlayWhile([&] { return !States::Instance().GetExersiciseValue(step); });
}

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
  if (!mischief_ && passed != pass) faults_.insert("unexpected result: " + result.Text());
}

std::set<std::string> Trainee::Faults() const {
  std::set<std::string> faults = faults_;
  for (const std::string& error : device_.log.errors) faults.insert("logged: " + error);
  for (const std::string& warning : device_.log.warnings) {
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
    if (std::exchange(due, DueRow()) != DueRow()) {
      deadline = engine.clock.Now() + kPatience;
      tries_ = 0;
      CheckStepOrder();
    }
  }
}

void Trainee::CheckStepOrder() {
  if (!std::ranges::is_partitioned(Steps(), &States::Exercise::Value)) {
    faults_.insert("a later step was accepted before " + DueName());
  }
}

/// Works the frontmost window; false when none is open but the help.
bool Trainee::WorkWindows() {
  if (OpenWindows().empty() || ActiveWindows::Instance()->ReadyForClick()) return false;
  if (IsOpen("TestWindow")) {
    const int right = TestWindow::Instance()->CorrectAnswer();
    return right > 0 && AnswerQuestion("TestWindow", passing_ ? right : right == 1 ? 2 : 1);
  }
  if (IsOpen("TakeTestWindow")) return Press("TakeTestWindow", "TestButton");
  if (IsOpen("MessageWindow")) {
    if (!mischief_) faults_.insert("the main road was refused before " + DueName());
    return Press("MessageWindow", "Button");
  }
  if (IsOpen("ClickIcon")) return WorkPopup();
  if (IsOpen("KnowledgeTest")) {
    return AnswerQuestion("KnowledgeTest", std::max(KnowledgeTest::Instance()->CorrectAnswer(), 1));
  }
  if (IsOpen("RevisionBox")) {
    if (device_.IsShown("RevisionBox/VideoErrorWindow")) {
      throw std::runtime_error("A video failed: " + device_.TextOf("RevisionBox/VideoErrorText"));
    }
    return Press("RevisionBox", "RightButton");
  }
  if (IsOpen("InfoWindow")) return Press("InfoWindow", "Button");
  return IsOpen("ComponentsWindow") && Press("ComponentsWindow", "NextButton");
}

bool Trainee::Press(const std::string& window, const std::string& button) {
  const std::string path = window + '/' + button;
  if (!device_.CanTap(path)) {
    // The trainee may have slid the window away, and brings it back.
    if (mischief_ && !device_.IsShown(window) && mischief_->OneIn(20) &&
        device_.CanTap("ExpandCollapse")) {
      device_.Tap("ExpandCollapse");
    }
    return false;
  }
  if (album_ && window == "ComponentsWindow") {
    // The picture is to show the next pulse at its height.
    (void)device_.RunUntil(std::not_fn(IsPulseBright), 2.5);
    (void)device_.RunUntil(IsPulseBright, 2.5);
  }
  Study(window);
  device_.Tap(path);
  return true;
}

bool Trainee::AnswerQuestion(const std::string& window, int answer) {
  if (device_.CanTap(window + "/NextButton")) return Press(window, "NextButton");
  if (mischief_ && mischief_->OneIn(3)) answer = 1 + mischief_->Below(4);
  const std::string box = "ToggleButton" + std::to_string(answer);
  if (!device_.CanTap(window + '/' + box)) return Press(window, box);
  device_.Tap(window + '/' + box);
  return true;
}

bool Trainee::WorkPopup() {
  const Move* move = DueMove();
  const auto button = [](int slot) { return "Selected" + std::to_string(slot + 1); };
  int slot = 0;
  while (move && slot < ClickIcon::kSlots &&
         device_.Find<ui::Image>("ClickIcon/" + button(slot)).Sprite() != move->icon) {
    ++slot;
  }
  const bool known = move && slot < ClickIcon::kSlots;
  if (mischief_) {
    if (!known || mischief_->OneIn(4)) slot = mischief_->Below(ClickIcon::kSlots);
  } else if (!known) {
    throw std::runtime_error("The popup does not offer the choice for " + DueName());
  } else if (move->hinted) {
    const std::string mark = "ClickIcon/HighLight" + std::to_string(slot + 1);
    device_.Tap("HintButton");
    if (!device_.RunUntil([&] { return device_.IsShown(mark); }, 3)) {
      faults_.insert("the hint does not mark the choice for " + DueName());
    }
  }
  if (!Press("ClickIcon", button(slot))) return false;
  ++tries_;
  return true;
}

const Move* Trainee::DueMove() const {
  if (DueRow() == Steps().size()) return nullptr;
  for (const std::string& name : Steps()[DueRow()].Names) {
    const auto found = route_.find(name);
    if (found != route_.end()) return &found->second[tries_ % found->second.size()];
  }
  return nullptr;
}

bool Trainee::TouchDueObject() {
  const Move* move = DueMove();
  if (!move || (mischief_ && !mischief_->OneIn(15))) return false;
  const SceneObject* object = TheEngine().FindObject(move->object);
  if (!IsTouchable(object)) {
    // After a side road the main road's object may be gone.
    if (mischief_ && !ClickIcon::Instance()->IsActive) ++tries_;
    return false;
  }
  if (mischief_ && !mischief_->OneIn(3)) {
    mischief_->TouchAnyObject();
    return true;
  }
  const auto point = Aim(*object, move->hinted && !mischief_);
  if (!point) return false;

  const std::size_t due = DueRow();
  Study("touch-" + move->object);
  device_.TapAt(*point);
  if (DueRow() != due || ClickIcon::Instance()->IsActive) return true;
  if (!mischief_) throw std::runtime_error("A touch on " + move->object + " did nothing");
  ++tries_;
  return true;
}

/// Where to touch; none when the object cannot be touched just now.
std::optional<Vec2> Trainee::Aim(const SceneObject& object, bool hinted) {
  // A careless trainee may have caused the view, and only needs some way on.
  if (mischief_) {
    const auto spot = FindSpot(object);
    return spot && spot->across >= kSmallestSpot / 2 ? std::optional(spot->centre) : std::nullopt;
  }
  // A door may still be opening, or a picture fading.
  constexpr int kLooks = 8;
  for (int look = 1;; ++look) {
    if (hinted) device_.Tap("HintButton");
    device_.RunFor(0.4);
    if (!IsTouchable(&object)) return std::nullopt;
    const auto spot = FindSpot(object);
    const bool small = !spot || spot->across < kSmallestSpot;
    const bool unseen = hinted && !IsHintSeenOn(object);
    if ((small || unseen) && look < kLooks) continue;

    const std::string subject = object.Name() + " (for " + DueName() + ")";
    if (!spot) {
      Study("unreachable-" + object.Name());
      throw std::runtime_error(subject + " is out of the picture or covered");
    }
    if (small) faults_.insert(subject + " is only " + Log::Decimal(spot->across) + " px across");
    if (unseen) faults_.insert("no hint is seen on " + subject);
    return spot->centre;
  }
}

/// Reads the screen, and photographs it once its windows have faded in.
void Trainee::Study(const std::string& subject) {
  if (mischief_) return;
  if (album_ && !subject.starts_with("touch")) device_.RunFor(0.25);
  for (const std::string& fault : FindTextFaults()) faults_.insert(fault);
  if (album_) album_->Shoot(subject);
}

}  // namespace lift::test
