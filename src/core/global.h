#pragma once

#include <string>

#include "core/results_tree.h"
#include "engine/component.h"

namespace lift {

/// The scores of a lesson.
inline constexpr int kScorePassed = 3;
inline constexpr int kScoreFailed = 0;
/// Not attempted, or the result never reached the LMS.
inline constexpr int kNoScore = -1;

/// The statuses of a module: its exercise is still to do, or is finished and its test pending.
inline constexpr int kExerciseOpen = 0;
inline constexpr int kTestPending = 1;

/// What a run carries from scene to scene: the language, the login and the trainee's scores.
class Global : public Component {
 public:
  static constexpr char VersionNumber[] = "2.336";

  enum class SimulationType { Pelvor = 1, VORN, Anchor, KestorL, KestorUS };
  enum class LMSCustomer { Haldrix = 13, Corvix = 3 };
  enum class LMSCourse { Solvane = 10 };

  static Global& Instance();

  /// The score of the lesson `scene` in the current category; -1 when the tree has none.
  int GetScore(int scene) const;
  /// Sets a lesson's score and marks it attempted. Returns its id, or -1 when the tree has none.
  int ChangeExerciseScore(int cat, int id, double score);
  /// Records a score and uploads it in the background. Does nothing without an LMS login.
  void updateScore(int cat, int id, double score);

  /// The status of the current module and user, kept on the device. Demo mode neither stores nor
  /// reads it. The first time that the device cannot keep it, the trainee is told so, once.
  void UpdateModuleStatus(int status);
  int GetModuleStatus() const;

  /// Drops the credentials, user name and scores of the LMS login. Running uploads go on.
  void ForgetLogin();
  /// Changes whenever a login is forgotten, so that a late reply can tell that its login is over.
  int LoginSerial() const { return loginSerial_; }
  /// True with a built-in account, and with an LMS login whose scores have arrived.
  bool IsLoggedIn() const { return Offline || categoryCollection.Count() > 0; }

  /// Every upload reports its beginning and its end, which keeps `SendingResults` up to date.
  void BeginUpload();
  void EndUpload(bool succeeded);

  // What a hosting web page would call; the stand-alone program does not.
  void SetConnectionApiUrl(const std::string& url) { ConnectionApiUrl = url; }
  void SetAuthToken(const std::string& tok) { AuthToken = tok; }
  /// Throws `std::invalid_argument` unless `courseId` is a decimal integer.
  void SetLMSCourseId(const std::string& courseId);
  /// No suspended data is ever handed in, so no course is completed in it.
  bool getCompletedSuspendedData(int /*courseId*/) const { return false; }
  void SetConnectionWebUrl(const std::string& /*url*/) {}
  void GetSAPStudentID(const std::string& /*id*/) {}
  void SetExternalCourseId(const std::string& /*id*/) {}
  void SetLMSCustomerId(const std::string& /*custId*/) {}

  /// "us", "de", "es", "pt" or "ch".
  std::string Language = "us";
  /// A built-in account is in use: nothing is scored or sent.
  bool Offline = false;
  /// A demonstration account is in use, which is offline too.
  bool IsDemo = false;
  bool DebugEnabled = false;
  bool IsRunWithHelp = true;
  /// True from the start of an upload until it, and all that overlap it, have succeeded.
  bool SendingResults = false;

  /// What the addresses of LMS requests begin with.
  std::string ConnectionApiUrl;
  /// The Base64 of "name:password". Never log it.
  std::string UserCredentials;
  std::string UserName;
  std::string AuthToken;
  std::string CurrentScene;
  int UserId = 0;
  int LMSCourseId = 0;
  /// The results tree; empty without an LMS login.
  ExerciseCollections::ExerciseCategoryCollection categoryCollection;

 private:
  void Awake() override;
  void Start() override;
  std::string ModuleStatusKey() const;
  Routine ShowNotice(std::string text);

  int loginSerial_ = 0;
  int runningUploads_ = 0;
  bool anUploadFailed_ = false;
  bool toldProgressNotKept_ = false;
};

}  // namespace lift
