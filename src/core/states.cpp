#include "core/states.h"

#include <algorithm>

#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {

bool States::Exercise::hasName(const std::string& name) {
  const auto found = std::ranges::find(Names, name);
  if (found == Names.end()) return false;
  RememberString = found == Names.begin() ? "" : Remember;
  return true;
}

std::string States::Exercise::NameSpaceSeperated() const {
  std::string text;
  for (const std::string& name : Names) text += name + " ";
  return text;
}

States& States::Instance() { return FindOrCreateInstance<States>("States"); }

void States::InitExerciseState(const std::vector<std::string>& statearr, CheckCon check,
                               const std::string& errorMessage, float delay) {
  InitExerciseState(statearr, check, errorMessage, "", delay);
  for (const std::string& name : statearr) {
    if (name.find("click") == std::string::npos) continue;
    if (SceneObject* object = TheEngine().FindObject(name)) {
      object->tag = "click_object";
      object->layer = "mouseOver";
    }
  }
}

void States::InitExerciseState(const std::vector<std::string>& statearr, CheckCon check,
                               const std::string& errorMessage, const std::string& rememberMessage,
                               float delay, int video) {
  steps_.push_back({statearr, check, errorMessage, rememberMessage, delay, video});
  calculateCompletedSteps();
}

int States::UpdateState(const std::string& name, bool help) {
  const auto step = std::ranges::find_if(steps_, [&](Exercise& row) { return row.hasName(name); });
  if (step == steps_.end()) return -1;
  const int index = static_cast<int>(step - steps_.begin());

  const int skipped = ReportSkippedStep(index, help);
  const bool mayComeEarly = !help && step->Condition == CheckCon::OnlyCheckWithHelp;
  const bool accepted = skipped == -1 || mayComeEarly;
  if (accepted) {
    currentState_ = index;
    step->Value = true;
    Log::Info("Setting true on state: " + name);
  } else if (step->Video != -1) {
    currentVideo_ = step->Video;
  }
  calculateCompletedSteps();
  return accepted ? -1 : skipped;
}

int States::ReportSkippedStep(int matched, bool help) {
  std::vector<int> skipped;
  for (int index = 0; index < matched; ++index) {
    const Exercise& step = steps_[index];
    if (!step.Value && (help || step.Condition != CheckCon::OnlyCheckWithHelp)) {
      skipped.push_back(index);
    }
  }
  if (skipped.empty()) return -1;

  const auto firstOfKind = [&](CheckCon kind) {
    return std::ranges::find(skipped, kind, [&](int index) { return steps_[index].Condition; });
  };
  auto critical = skipped.end();
  if (steps_[matched].Condition == CheckCon::ShowVideo)
    critical = firstOfKind(CheckCon::VideoError);
  if (critical == skipped.end()) critical = firstOfKind(CheckCon::Critical);
  if (critical != skipped.end()) {
    currentError_ = steps_[*critical].Error;
    currentCritical_ = true;
    return *critical;
  }

  const Exercise& first = steps_[skipped.front()];
  currentError_ = first.Error;
  Log::Info("Error with: " + first.NameSpaceSeperated());
  if (first.Video != -1) currentVideo_ = first.Video;
  Log::Info("Video of Error is: " + std::to_string(currentVideo_));
  return skipped.front();
}

bool States::HasFinished() const { return currentState_ >= std::ssize(steps_) - 1; }

bool States::GetExersiciseValue(const std::string& name) {
  bool done = false;
  for (Exercise& step : steps_) done = (step.hasName(name) && step.Value) || done;
  return done;
}

bool States::GetExerciseCritical(int /*depriciated*/) const {
  Log::Info("Current Video: " + std::to_string(currentVideo_));
  return currentCritical_ || currentVideo_ != -1;
}

int States::GetExerciseVideo() const {
  const auto open = std::ranges::find(steps_, false, &Exercise::Value);
  return open == steps_.end() ? -1 : open->Video;
}

std::string States::GetComments() const {
  std::string comments;
  for (const Exercise& step : steps_) {
    if (step.Value || step.Error.empty()) continue;
    comments += step.Error + (&step == &steps_.back() ? "" : ", ");
  }
  return comments;
}

void States::PushState(const std::string& name, const std::string& svalue) {
  values_[name] = svalue;
}

std::string States::GetStateValue(const std::string& name) const {
  const auto found = values_.find(name);
  if (found != values_.end()) return found->second;
  Log::Warning("Couldn't find state with name: " + name);
  return "";
}

bool States::GetStateValueB(const std::string& name) const {
  const auto found = values_.find(name);
  return found != values_.end() && found->second == "yes";
}

void States::ClearStates() {
  values_.clear();
  steps_.clear();
  recorded_.clear();
  currentState_ = -1;
}

void States::DebugState() const { Log::Info("Debug States: \n" + recorded_); }

void States::calculateCompletedSteps() {
  const auto done = std::ranges::count(steps_, true, &Exercise::Value);
  CompletedString = CountText(static_cast<int>(done), static_cast<int>(steps_.size()));
}

}  // namespace lift
