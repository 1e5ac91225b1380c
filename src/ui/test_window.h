#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/expandable_item.h"
#include "ui/question_form.h"
#include "ui/questions.h"

namespace lift {

/// The test at the end of a module: asks, scores, hands in the result and leads on.
/// Scene value: `NumberOfQuestions` (10). A smaller pool is asked whole.
class TestWindow : public ExpandableItem {
 public:
  static TestWindow* Instance();
  /// True from `StartTest` until the scene is left.
  static bool IsRunning();
  TestWindow();

  /// `fileName` is the pool's name without the language. A missing or empty pool shows an error
  /// and the way back to the menu, and records no score.
  void StartTest(const std::string& fileName);
  /// Makes the draw of the next `StartTest` repeatable.
  void SetSeed(unsigned seed) { seed_ = seed; }

  /// To be called whenever an answer is ticked or unticked.
  void ToggleButton(bool on);
  /// Takes the ticked answer or, after the results, leaves the module.
  void NextButtonClick();

  /// The number, from 1, of the right answer to the question on show; -1 when none is on show.
  int CorrectAnswer() const;

 private:
  enum class Phase { Idle, Asking, Passed, Failed };

  void Start() override;
  void Update() override;
  QuestionForm Form() const { return QuestionForm(Window()); }
  void NewQuestion();
  void TakeAnswer();
  void HideQuestions();
  Routine ShowResults();
  void Conclude(Phase outcome, const std::string& text);
  bool LeadsOn() const;
  void Leave();

  std::optional<unsigned> seed_;
  /// Keeps a failed upload's error screen back from the first question until the trainee leaves
  /// the result, whose upload has begun by then.
  std::shared_ptr<void> errorHold_;
  std::optional<Questions> questions_;
  Phase phase_ = Phase::Idle;
  int numberOfQuestions_ = 0;
  int currentQuestion_ = 1;
};

}  // namespace lift
