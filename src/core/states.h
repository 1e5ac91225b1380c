#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"

namespace lift {

/// The step machine of one module scene. It judges names against the ordered step table, and keeps
/// the state list: named strings through which the scene's scripts share flags and names.
class States : public Component {
 public:
  /// How a step counts when the trainee skips it. Every kind blocks the steps after it.
  enum class CheckCon {
    NotCritical = 1,
    /// Reported ahead of other skipped steps, and marks the exercise critical.
    Critical,
    /// With help off it neither blocks nor is blocked.
    OnlyCheckWithHelp,
    /// Reported ahead of all others, and critical, when a `ShowVideo` step is refused.
    VideoError,
    ShowVideo,
  };

  /// One row of the step table.
  struct Exercise {
    /// Whether `name` completes this step; also brings `RememberString` up to date.
    bool hasName(const std::string& name);
    /// Every name, each followed by a blank.
    std::string NameSpaceSeperated() const;

    /// Any one of them completes the step.
    std::vector<std::string> Names;
    CheckCon Condition = CheckCon::NotCritical;
    std::string Error;
    std::string Remember;
    float Delay = 0;
    /// -1 for none.
    int Video = -1;
    /// The step is done.
    bool Value = false;
    /// `Remember` when the step was last looked up by another name than its first, else empty.
    std::string RememberString = {};
  };

  static States& Instance();

  /// Appends a step, and makes the objects of its names that contain "click" touchable.
  void InitExerciseState(const std::vector<std::string>& statearr, CheckCon check,
                         const std::string& errorMessage, float delay);
  /// Appends a step and leaves the scene's objects alone.
  void InitExerciseState(const std::vector<std::string>& statearr, CheckCon check,
                         const std::string& errorMessage, const std::string& rememberMessage,
                         float delay, int video = -1);

  /// Judges `name` by the first row that lists it. Returns -1 when that step is accepted, or when
  /// `name` is no step; otherwise the index of the skipped step to report.
  int UpdateState(const std::string& name, bool help);

  /// True once the last row was the one accepted last, and on an empty table.
  bool HasFinished() const;
  /// True when a row that lists `name` is done.
  bool GetExersiciseValue(const std::string& name);
  /// True, for the rest of the scene, once a critical step was skipped or a video was called for.
  bool GetExerciseCritical(int depriciated = 0) const;
  /// The index of the row accepted last; -1 for none.
  int CurrentState() const { return currentState_; }
  /// The error text of the skipped step reported last.
  const std::string& GetExerciseError() const { return currentError_; }
  /// The video of the first step that is not done; -1 for none.
  int GetExerciseVideo() const;
  /// `pos` is the index of a row.
  float GetExerciseDelay(int pos) const { return steps_.at(pos).Delay; }
  /// The error texts of the steps that are not done, separated by commas.
  std::string GetComments() const;
  const std::vector<Exercise>& Steps() const { return steps_; }

  void PushState(const std::string& name, const std::string& svalue = "yes");
  /// Logs a warning and returns "" for an unknown name.
  std::string GetStateValue(const std::string& name) const;
  /// True when the value is "yes".
  bool GetStateValueB(const std::string& name) const;
  void PopState(const std::string& name) { values_.erase(name); }
  /// Empties the step table and the state list. The progress text and reported errors stay.
  void ClearStates();

  void RecordState(const std::string& state) { recorded_ += state + "\n"; }
  /// Logs the recorded names.
  void DebugState() const;

  /// The progress text, such as "3 of 12".
  std::string CompletedString;

 private:
  /// Picks the skipped step to report for the row `matched` and notes its error; -1 for none.
  int ReportSkippedStep(int matched, bool help);
  void calculateCompletedSteps();

  std::vector<Exercise> steps_;
  std::map<std::string, std::string> values_;
  std::string recorded_;
  int currentState_ = -1;
  std::string currentError_;
  bool currentCritical_ = false;
  int currentVideo_ = -1;
};

}  // namespace lift
