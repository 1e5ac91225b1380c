/*
 * Runs a training module from its opening to its test. Start clears the shared States, lets the
 * module define its steps and rows, and sends "start"; from then on names arrive by message.
 * SimCallback drops a name that comes at a bad moment, while SimCallbackHeld queues it until
 * Update finds the gates open. Judge maps the name and checks it against the steps, then Accept
 * spreads it to help, hooks and components, or Refuse shows the mistake. FinishModule offers the
 * test and marks it as pending, which the next Start reads.
 */
#include "scenarios/scenario.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/callback.h"
#include "core/developer_chord.h"
#include "core/global.h"
#include "core/text_util.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "scenarios/notify.h"
#include "scene/highlight.h"
#include "scene/move_camera.h"
#include "scene/zoom_on_click.h"
#include "ui/click_icon.h"
#include "ui/expand_collapse.h"
#include "ui/go_to_scene.h"
#include "ui/help_v.h"
#include "ui/hint_button.h"
#include "ui/knowledge_check.h"
#include "ui/message_window.h"
#include "ui/step_bar.h"
#include "ui/take_test_window.h"
#include "ui/test_window.h"

namespace lift {
namespace {

template <class... Window>
void HideWindows() {
  const auto hide = [](ExpandableItem* window) {
    if (window) window->Hide();
  };
  (hide(Window::Instance()), ...);
}

template <class Mover>
bool IsMoving() {
  const Mover* mover = TheEngine().FindComponent<Mover>();
  return mover && mover->IsMoving();
}

void OfferTest() {
  if (auto* window = TakeTestWindow::Instance()) window->Offer();
}

void FinishModule() {
  OfferTest();
  Global::Instance().UpdateModuleStatus(kTestPending);
}

// __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. The result is copied
// into the string before the buffer goes; on failure the mangled name serves.
std::string ClassName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 ? name.get() : mangled;
}

}  // namespace

Scenario::Scenario(ScenarioOptions options) : options_(std::move(options)) {
  Receive("SimCallback", &Scenario::SimCallback);
  Receive("SimCallbackHeld", &Scenario::SimCallbackHeld);
  Receive("TakeTest", &Scenario::TakeTest);
  Receive("ClickTest", &Scenario::ClickTest);
  Receive("RestartModule", &Scenario::RestartModule);
  Receive("ClickRedoModule", &Scenario::ClickRedoModule);
}

void Scenario::Awake() { help = options_.helpFixedOn || SceneValues().GetBool("help"); }

void Scenario::Start() {
  const bool testPending = Global::Instance().GetModuleStatus() == kTestPending;
  OnOpening(testPending);
  // With the test pending no steps or rows are defined, and "start" is not sent.
  if (testPending) return OfferTest();

  // Clearing comes first, because the callback name pushed next and the steps from DefineExercise
  // go into the same States.
  States::Instance().ClearStates();
  States::Instance().PushState(kCallbackKey, Object().Name());
  InitializeExercise();
  // The result is thrown away on purpose: it empties the list, so that the report below sees only
  // listeners given rows by this DefineExercise.
  Cue::TakeListenersGiven();
  DefineExercise();
  ReportListenersLeftOut();
  SimCallback("start");
}

void Scenario::InitializeExercise() const {
  if (auto* highlight = options_.hints ? Highlight2::Instance() : nullptr) {
    highlight->SetHighLightEnabled(true);
    HelpV::Instance().EnableHoverHighLight = true;
    highlight->UseHighLightEnabled = true;
  }
  if (!options_.questionBank.empty()) {
    KnowledgeCheck::Instance().loadQuestions(InRunLanguage(options_.questionBank));
  }
  if (auto* popup = options_.choices ? ClickIcon::Instance() : nullptr) {
    popup->HighLightEnabled = true;
    popup->Help = help;
  }
}

void Scenario::ReportListenersLeftOut() {
  // A trial broadcast collects the components that Broadcast reaches. One that has rows but is not
  // among them would stay silent without notice, so it is logged; the module still runs.
  const auto reached = ListenersReached([this] { Broadcast({}); });
  for (const Component* listener : Cue::TakeListenersGiven()) {
    if (std::ranges::find(reached, listener) != reached.end()) continue;
    Log::Error(ClassName(*this) + " has rows for " + ClassName(*listener) + " on \"" +
               listener->Object().Name() + "\" but leaves it out of its broadcast");
  }
}

void Scenario::Update() {
  // A held name may close the gates again for the ones behind it.
  while (!held_.empty() && AreGatesOpen()) {
    const std::string name = std::move(held_.front());
    held_.pop_front();
    Judge(name);
  }
  if (DeveloperChordPressed()) FinishModule();
}

void Scenario::SimCallback(const std::string& t) {
  if (!Arrive(t)) return;
  // A refused name still counts as judged. Only a name that was dropped gives picking back, since
  // neither Accept nor Refuse will react to it.
  if (!IsListening() || !Judge(t)) GivePickingBackAfterChoice();
}

void Scenario::SimCallbackHeld(const std::string& name) {
  if (!Arrive(name)) return;
  // A flight's arrival goes ahead of what was held during the flight, as it would for a trainee
  // who had waited for the camera.
  if (AreGatesOpen()) {
    Judge(name);
  } else {
    held_.push_back(name);
  }
}

/// False when the name was the final marker, which no gate stops.
bool Scenario::Arrive(const std::string& name) {
  if (options_.entryLog) Log::Info(*options_.entryLog + name);
  if (options_.finalMarker.empty() || name != options_.finalMarker) return true;
  FinishModule();
  return false;
}

bool Scenario::AreGatesOpen() const {
  // A mover missing from the scene counts as standing still, so it does not hold names back.
  return !States::Instance().GetStateValueB(kShowingErrorMessage) && !IsMoving<MoveCamera>() &&
         !IsMoving<ZoomOnClick>();
}

/// False when the name was dropped.
bool Scenario::Judge(const std::string& received) {
  if (TestWindow::IsRunning() || Ignores(received)) return false;
  // Mapping comes before the checks below: a second touch on click_up_button becomes
  // click_up_button2, while the plain name would be dropped as a repeat.
  const std::string name = MapName(received);
  if (options_.nameLog) Log::Info(*options_.nameLog + name);

  States& states = States::Instance();
  if (name == _currentState || IsDone(name) || states.HasFinished()) return false;
  // Set for mistakes too, so the same wrong touch twice in a row is refused once and then dropped.
  _currentState = name;

  // A mistake never reaches UpdateState, so it cannot complete a step. It is charged to the row
  // after the current one: with CurrentState() at 3, row 4. A negative result means that nothing
  // was skipped.
  const int skippedRow =
      IsMistake(name) ? states.CurrentState() + 1 : states.UpdateState(name, help);
  Log::Info("Rv: " + std::to_string(skippedRow));
  if (skippedRow < 0) {
    Accept(name);
  } else {
    Refuse(skippedRow);
  }
  TheEngine().Canvas().Find<ui::Label>("completedSteps").SetText(states.CompletedString);
  return true;
}

void Scenario::Accept(const std::string& name) {
  if (Applies(options_.helpTexts)) HelpV::Instance().UpdateHelp(name);
  if (Applies(options_.hooks)) OnAccepted(name);
  if (Applies(options_.broadcast)) Broadcast(name);

  // A module with a final marker ends when that name arrives, even if its steps are done earlier.
  // The broadcast above has already gone out, so the last step's rows are set off before the test
  // is offered.
  if (!options_.finalMarker.empty() || !States::Instance().HasFinished()) return;
  if (options_.finishDelay) {
    StartRoutine(StartTest(*options_.finishDelay));
  } else {
    FinishModule();
  }
}

void Scenario::Refuse(int skippedRow) {
  using enum ScenarioOptions::WrongStep;
  // A critical row ends the exercise at once, without a message.
  if (options_.criticalEnd && States::Instance().GetExerciseCritical(skippedRow)) {
    return FinishModule();
  }
  // Closes the gates, so held names wait until this state is gone. It is pushed for FlagOnly too,
  // where no window opens.
  States::Instance().PushState(kShowingErrorMessage);
  if (options_.wrongStep == FlagOnly) return;
  if (auto* message = MessageWindow::Instance()) message->ShowText();
  if (options_.wrongStep != MessageAndPopupClose) return;
  if (auto* popup = ClickIcon::Instance()) popup->DeactivateHUD();
}

void Scenario::GivePickingBackAfterChoice() {
  auto* popup = TheEngine().FindComponent<ClickIcon>();
  if (!popup || !popup->IsAwaitingReaction()) return;
  popup->DeactivateHUD();
  // Otherwise the touch that opens the same popup again would be dropped as a repeat.
  _currentState.clear();
}

bool Scenario::Applies(ScenarioOptions::When when) const {
  return when == ScenarioOptions::When::Always || (when == ScenarioOptions::When::WithHelp && help);
}

void Scenario::TakeTest() {
  HideWindows<ExpandCollapse, StepBar, GoToScene, HintButton, TakeTestWindow>();
  if (auto* test = TestWindow::Instance()) test->StartTest(options_.testPool);
}

void Scenario::RestartModule() {
  // Must be set before the scene loads again, or Start would find the test pending and offer it in
  // place of the exercise.
  Global::Instance().UpdateModuleStatus(kExerciseOpen);
  TheEngine().LoadScene(TheEngine().SceneName());
}

Routine Scenario::StartTest(Duration delay) { return After(delay.count(), FinishModule); }

// The name is taken by value, because the coroutine still needs it after the wait, when a caller's
// string may be gone. It is sent as a held name, so a camera flight delays it and does not lose
// it.
Routine Scenario::SendAfter(Duration delay, std::string name) {
  co_await Seconds(delay.count());
  SimCallbackHeld(name);
}

void Scenario::Step(const StateNames& names, const StepDetails& details) {
  States::Instance().InitExerciseState(names, details.check, details.error, details.delay.count());
}

// Adds one row per name with default details, whereas a single Step call with several names puts
// them into one row.
void Scenario::Steps(const StateNames& names) {
  for (const std::string& name : names) Step({name}, {});
}

bool Scenario::IsDone(const std::string& name) {
  return States::Instance().GetExersiciseValue(name);
}

// Names that are not found and objects without a collider are passed over silently.
void Scenario::Retire(const std::vector<std::string>& objects) {
  for (const std::string& name : objects) {
    SceneObject* object = TheEngine().FindObject(name);
    if (!object || !object->collider) continue;
    object->collider->enabled = false;
    object->tag = SceneObject::kUntagged;
  }
}

std::string Scenario::Numbered(const std::string& stem, int count) {
  int number = 1;
  while (number < count && IsDone(stem + std::to_string(number))) ++number;
  return stem + std::to_string(number);
}

}  // namespace lift
