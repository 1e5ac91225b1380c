#pragma once

#include <optional>
#include <set>
#include <string>

#include "playthrough/album.h"
#include "playthrough/mischief.h"
#include "playthrough/route.h"
#include "support/device.h"

namespace lift::test {

/// Works through the module on show by touches alone, pressing each button as soon as it can, and
/// notes what a real trainee would have stumbled over.
class Trainee {
 public:
  struct Habits {
    /// Where to save screenshots; empty for none.
    std::string shotsFolder;
    /// Whether the screenshots paint over the help window and its picture, so that a reader can
    /// be asked what the picture alone tells.
    bool coverHelp = false;
    /// When set, the trainee is careless, and need not pass the test.
    std::optional<unsigned> mistakes;
  };

  Trainee(Device& device, Route route, const Habits& habits);
  ~Trainee();

  // These throw a `std::runtime_error` when the trainee is stuck.

  /// Plays until that step is done.
  void PlayUntil(const std::string& step);
  /// Plays until the test is offered.
  void FinishExercise();
  /// Takes the offered test, answering everything right or everything wrong, up to its result.
  void TakeTest(bool pass = true);

  /// What was unsound on the way, the program's errors included.
  std::set<std::string> Faults() const;

 private:
  void PlayWhile(const std::function<bool()>& unfinished);
  bool WorkWindows();
  bool WorkPopup();
  bool AnswerQuestion(const std::string& window, int answer);
  bool TouchDueObject();
  std::optional<Vec2> Aim(const SceneObject& object, bool hinted);
  const Move* DueMove() const;
  bool Press(const std::string& window, const std::string& button);
  void Study(const std::string& subject);
  void CheckStepOrder();

  Device& device_;
  Route route_;
  std::optional<Album> album_;
  std::optional<Mischief> mischief_;
  std::set<std::string> faults_;
  /// How often the due step has been tried; each try takes the next of its moves.
  std::size_t tries_ = 0;
  bool passing_ = true;
};

}  // namespace lift::test
