/*
 * Keeps the login, the scores and the upload state in one object that outlives scene changes. A
 * score goes into the results tree first, and a DataManager routine then uploads it, reporting
 * back through BeginUpload and EndUpload. Module statuses go to the device's store instead.
 */
#include "core/global.h"

#include <charconv>
#include <stdexcept>

#include "core/course_setup.h"
#include "core/lms/data_manager.h"
#include "core/scene_loader.h"
#include "core/settings.h"
#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {
namespace {

/// Long enough to read two sentences twice.
constexpr double kNoticeSeconds = 15;

}  // namespace

Global& Global::Instance() { return FindOrCreateInstance<Global>("Global"); }

void Global::Awake() {
  Object().KeepAcrossScenes();
  ConnectionApiUrl = Settings::Current().lmsApiUrl;
}

void Global::Start() { TheEngine().runInBackground = false; }

int Global::GetScore(int scene) const {
  const auto* category = categoryCollection.Item(SceneLoader::Instance().CurrentCategory);
  const auto* lesson = category ? category->Item(scene) : nullptr;
  return lesson ? static_cast<int>(lesson->Score) : kNoScore;
}

int Global::ChangeExerciseScore(int cat, int id, double score) {
  auto* category = categoryCollection.Item(cat);
  auto* lesson = category ? category->Item(id) : nullptr;
  if (!lesson) return -1;
  lesson->Score = score;
  lesson->Attempted = true;
  return lesson->ID;
}

void Global::updateScore(int cat, int id, double score) {
  const int lessonId = ChangeExerciseScore(cat, id, score);
  // An empty tree, as without an LMS login, gives -1 above, so no upload starts.
  if (lessonId != -1) StartRoutine(DataManager::UploadData(cat, id, lessonId));
}

void Global::UpdateModuleStatus(int status) {
  if (IsDemo) return;
  Store& store = TheEngine().store;
  store.SetInt(ModuleStatusKey(), status);
  if (!store.IsKept() && !toldProgressNotKept_) {
    toldProgressNotKept_ = true;
    StartRoutine(ShowNotice(Localised("progress_not_kept")));
  }
}

Routine Global::ShowNotice(std::string text) {
  Overlay& overlay = TheEngine().overlay;
  overlay.notice = std::move(text);
  co_await Seconds(kNoticeSeconds);
  overlay.notice.clear();
}

int Global::GetModuleStatus() const {
  return IsDemo ? kExerciseOpen : TheEngine().store.GetInt(ModuleStatusKey());
}

std::string Global::ModuleStatusKey() const {
  // A `CurrentId` of 42, course 4 and user "ann" give "424ann". Another format would no longer
  // find the statuses already stored.
  return std::to_string(SceneLoader::Instance().CurrentId) +
         std::to_string(CourseSetup::Current().CourseId) + UserName;
}

void Global::ForgetLogin() {
  UserCredentials.clear();
  UserName.clear();
  categoryCollection = {};
  // UploadData compares this number with the one it began with, so that a late failure leaves the
  // next login's scores alone.
  ++loginSerial_;
}

void Global::BeginUpload() {
  // Only the first of several overlapping uploads resets the flag; a later one must not erase a
  // failure among them.
  if (runningUploads_++ == 0) anUploadFailed_ = false;
  SendingResults = true;
}

void Global::EndUpload(bool succeeded) {
  anUploadFailed_ = anUploadFailed_ || !succeeded;
  // If one of two uploads fails and the other then succeeds, the count is 0 but this stays true
  // until a new upload starts and succeeds.
  SendingResults = --runningUploads_ > 0 || anUploadFailed_;
}

void Global::SetLMSCourseId(const std::string& courseId) {
  int id = 0;
  const char* const end = courseId.data() + courseId.size();
  const auto [stop, error] = std::from_chars(courseId.data(), end, id);
  // Parsing stops at the first character that is no digit: "12a" yields 12 without an error, and
  // only the comparison with `end` rejects it.
  if (error != std::errc() || stop != end) {
    throw std::invalid_argument("Not a course id: " + courseId);
  }
  LMSCourseId = id;
}

}  // namespace lift
