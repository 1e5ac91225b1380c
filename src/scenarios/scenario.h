#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/states.h"
#include "engine/component.h"
#include "scenarios/cue.h"

namespace lift {

/// The switches in which the modules differ.
struct ScenarioOptions {
  enum class When { Always, WithHelp, Never };
  enum class WrongStep { FlagOnly, Message, MessageAndPopupClose };

  std::string testPool;
  /// Loaded before the tables are built; empty for none.
  std::string questionBank;
  /// Otherwise the scene value `help` decides, which is false unless set.
  bool helpFixedOn = false;
  When helpTexts = When::WithHelp;
  When hooks = When::WithHelp;
  When broadcast = When::WithHelp;
  /// A help text starts its state's hint, which stays unseen until the trainee asks for it.
  bool hints = true;
  /// The module uses the choice popup.
  bool choices = false;
  /// A name that finishes the module at once, in place of its last step.
  std::string finalMarker;
  /// How long after the last step the module finishes.
  std::optional<Duration> finishDelay;
  /// Skipping a critical step finishes the module.
  bool criticalEnd = false;
  WrongStep wrongStep = WrongStep::Message;
  /// The prefixes with which a name is logged as it arrives, and after `MapName`.
  std::optional<std::string> entryLog;
  std::optional<std::string> nameLog = "";
};

/// The driver of every module. A module derives from it and gives its options, its tables and the
/// order of its listeners; the driver judges every name that the scene reports and ends the
/// exercise with the offer of the test.
///
/// The gates are closed while the wrong-step message shows or the camera flies or zooms. Touches,
/// choices and lamp messages are dropped then; a name that nothing would send again is held.
/// Once the test has begun, every name is dropped.
class Scenario : public Component {
 public:
  /// Handles one name, unless it meets a closed gate.
  void SimCallback(const std::string& t);

  /// The buttons of the take-test window.
  void TakeTest();
  void ClickTest() { TakeTest(); }
  void RestartModule();
  void ClickRedoModule() { RestartModule(); }

  /// True while a touch would be judged.
  bool IsListening() const { return AreGatesOpen() && held_.empty(); }

  /// The last name that was judged.
  std::string _currentState;
  bool help = false;

 protected:
  explicit Scenario(ScenarioOptions options);

  /// Builds the step table and the listeners' rows.
  virtual void DefineExercise() = 0;
  /// Passes an accepted name to the module's listeners, with `Notify` or `reaction::Reach` of
  /// "scenarios/notify.h" and nothing else: once the tables are built, the driver calls it with an
  /// empty name to learn which listeners it reaches, and logs an error for each listener with rows
  /// that it leaves out, since those rows would never play.
  virtual void Broadcast(const std::string& name) = 0;
  /// Turns the generic name of a touched object into the name that is due.
  virtual std::string MapName(const std::string& name) { return name; }
  /// The module's own gate.
  virtual bool Ignores(const std::string& /*name*/) const { return false; }
  /// Makes a mapped name a wrong step, whatever the step table would say.
  virtual bool IsMistake(const std::string& /*name*/) const { return false; }
  /// The module's hooks; they run after the help text and before the broadcast.
  virtual void OnAccepted(const std::string& /*name*/) {}
  /// Runs first of all; `testPending` says that only the test will be offered.
  virtual void OnOpening(bool /*testPending*/) {}

  struct StepDetails {
    States::CheckCon check = States::CheckCon::NotCritical;
    std::string error;
    Duration delay{0};
  };
  /// Appends a step that any of `names` completes.
  static void Step(const StateNames& names, const StepDetails& details);
  /// Appends one plain step for each name.
  static void Steps(const StateNames& names);
  /// Begins the rows that `state`, or any of `states`, sets off.
  static Cue On(const std::string& state) { return Cue({state}); }
  static Cue OnAny(const StateNames& states) { return Cue(states); }

  static bool IsDone(const std::string& name);
  /// The first of `stem`1 to `stem``count` that is not done, or else the last.
  static std::string Numbered(const std::string& stem, int count = 2);
  /// Takes objects out of picking for good; those that are missing or have no collider are skipped.
  static void Retire(const std::vector<std::string>& objects);
  /// Hands `name` to this script after `delay`; it is held if the gates are closed then.
  Routine SendAfter(Duration delay, std::string name);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void InitializeExercise() const;
  void ReportListenersLeftOut();
  void SimCallbackHeld(const std::string& name);
  bool Arrive(const std::string& name);
  bool AreGatesOpen() const;
  bool Judge(const std::string& received);
  void Accept(const std::string& name);
  void Refuse(int skippedRow);
  void GivePickingBackAfterChoice();
  bool Applies(ScenarioOptions::When when) const;
  Routine StartTest(Duration delay);

  ScenarioOptions options_;
  std::deque<std::string> held_;
};

}  // namespace lift
