/*
 * Talks to the LMS in coroutines that suspend while a request runs: they check a login, fetch the
 * scores, upload a result with retries and post a status line. Outcomes end up in Global, on the
 * passcode screen or on the error screen. Other code runs during each wait, so values that must
 * not change are copied beforehand. ValidateCredentials stores the credentials that RetrieveData
 * and UploadData read, so it has to succeed first.
 */
#include "core/lms/data_manager.h"

#include <array>

#include "core/course_setup.h"
#include "core/error.h"
#include "core/global.h"
#include "core/lms/credentials.h"
#include "core/lms/lessons.h"
#include "core/scene_loader.h"
#include "core/screens/passcode.h"
#include "core/settings.h"
#include "engine/content_error.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/rich_text.h"

namespace lift::DataManager {
namespace {

constexpr int kOk = 200;
constexpr int kNotBooked = 400;
constexpr int kWrongCredentials = 401;
constexpr int kUploadAttempts = 3;
constexpr double kRetryDelay = 5;

/// The body of a request that has nothing to say.
std::string ZeroByte() { return {'\0'}; }

// Adds the Authorization header to the caller's own. An address that IsSafeForCredentials refuses
// is replaced by an empty one, so the credentials are not sent to it.
HttpRequest Post(const std::string& path, const std::string& credentials, const std::string& body,
                 HttpRequest::Fields headers = {}) {
  headers.emplace_back("Authorization", "Basic " + credentials);
  const std::string url = Global::Instance().ConnectionApiUrl + path;
  // An empty address fails like any other that cannot be reached.
  return {IsSafeForCredentials(url) ? url : "", headers, body};
}

std::string NameOf(Global::LMSCustomer customer) {
  return customer == Global::LMSCustomer::Haldrix ? "Haldrix" : "Corvix";
}

std::string NameOf(Global::SimulationType type) {
  constexpr std::array kNames{"Pelvor", "VORN", "Anchor", "KestorL", "KestorUS"};
  // The enum starts at 1 and the array at 0, so KestorL, which is 4, reads index 3. `at` throws
  // for a value outside the list.
  return kNames.at(static_cast<int>(type) - 1);
}

// SetError takes label markup, so the reason is converted first, lest its characters be read as
// tags.
void ReportNoScores(const std::string& reason) {
  Error::Instance().SetError(
      "Could not retrieve your data... Please check your internet connection and restart the "
      "course.\n\n" +
          AsPlainText(reason),
      true);
}

void TakeScores(const std::string& reply) {
  Global& global = Global::Instance();
  try {
    // The tree is assigned only after parsing and conversion have succeeded; a ContentError from
    // either leaves the old scores in place.
    global.categoryCollection = JsonLessonCollection::Parse(reply).ToTree();
  } catch (const ContentError& error) {
    Log::Info(std::string("Error: ") + error.what() + "\n\nPlease try to restart the application!");
    ReportNoScores(error.what());
    return;
  }
  global.UserId = 1;
  Log::Info("Converted to ExercizeCategoryCollection:\n" + global.categoryCollection.ToString());
  SceneLoader::Instance().SelectStartScene();
}

}  // namespace

// The parameters are taken by value because `username` is read after the wait, when the caller's
// strings may be gone.
Routine ValidateCredentials(std::string username, std::string password) {
  const std::string credentials = EncodeCredentials(username, password);
  const HttpRequest::Fields headers{{"Accept", "*/*"}, {"Content-Type", "application/json"}};
  const HttpRequest request = Post("ping", credentials, ZeroByte(), headers);
  co_await request;

  Global& global = Global::Instance();
  global.UserId = 1;
  if (!request.Failed()) {
    Log::Info("Result: " + Redacted(request.Body(), credentials));
    // Must come before the two assignments, since it clears both fields. It also drops the
    // previous user's scores.
    global.ForgetLogin();
    global.UserCredentials = credentials;
    global.UserName = username;
    if (Passcode* screen = Passcode::Instance()) screen->CorrectPassword();
    co_return;
  }

  Log::Info("Error: " + Redacted(request.ErrorText(), credentials));
  // Only a 401 means a wrong password. Other failures go to the error screen, while a 401 goes to
  // the passcode screen, if there is one.
  if (request.Status() != kWrongCredentials) {
    Error::Instance().SetError(
        "Could not validate credentials... Please check your internet connection and try again.",
        true);
  } else if (Passcode* screen = Passcode::Instance()) {
    screen->WrongPassword();
  }
}

Routine RetrieveData() {
  Log::Info("Retrieving Data");
  // A copy, because a logout during the wait would clear the original, which is still needed to
  // redact the reply.
  const std::string credentials = Global::Instance().UserCredentials;
  const std::string path = "latest_results/" + std::to_string(CourseSetup::Current().CourseId);
  const HttpRequest request = Post(path, credentials, ZeroByte());
  co_await request;

  if (!request.Failed()) {
    Log::Info("Result:\n" + Redacted(request.Body(), credentials));
    TakeScores(request.Body());
    co_return;
  }

  const std::string reason = Redacted(request.ErrorText(), credentials);
  if (request.Status() == kNotBooked) {
    Error::Instance().SetError(
        "You are not assigned to this course. Please contact your training manager to make sure "
        "you are booked to take the course\n\n",
        true, true);
  } else {
    ReportNoScores(reason);
  }
  Log::Info(reason);
}

Routine UploadData(int cat, int id, int lessonID) {
  Global& global = Global::Instance();
  const int login = global.LoginSerial();
  const std::string credentials = global.UserCredentials;
  // Built once before the first wait, so each retry sends the result as it stood at the start,
  // even if the tree changes meanwhile.
  const std::string body =
      JsonLessonCollection::FromTree(global.categoryCollection, lessonID).ToJson();
  const HttpRequest::Fields headers{{"Content-Type", "application/json"}};
  // Also read before waiting, since a retaken test may change the score. A score of 0 or -1 counts
  // as a fail.
  const bool isFail = global.GetScore(id) <= 0;
  global.BeginUpload();

  int status = -1;
  for (int attempt = 0; attempt < kUploadAttempts; ++attempt) {
    {
      // The inner block destroys the request before the retry delay, so only its status is carried
      // on.
      const HttpRequest request = Post("result/", credentials, body, headers);
      co_await request;
      status = request.Status();
    }
    Log::Info("Status Code: " + std::to_string(status));
    if (status == kOk) {
      global.EndUpload(true);
      co_return;
    }
    // The wait follows the last attempt too, so three failures take at least 15 seconds to be
    // reported, and a pass gained by then still prevents the report.
    co_await Seconds(kRetryDelay);
    // The test may have been retaken meanwhile; a late fail must not replace that pass.
    if (isFail && global.LoginSerial() == login && global.GetScore(id) > 0) {
      // Reported as a success because the newer pass makes this fail obsolete; otherwise
      // SendingResults would stay true on its account.
      global.EndUpload(true);
      co_return;
    }
  }

  global.EndUpload(false);
  // Marks the result as never received, but only within the same login, as the tree may by now
  // hold another user's scores.
  if (global.LoginSerial() == login) global.ChangeExerciseScore(cat, id, kNoScore);
  Error::Instance().SetError(
      "Could not send in your result... Please check your internet connection and restart the "
      "course.\n\nStatus Code: " +
          std::to_string(status),
      !global.IsLoggedIn());
}

std::string ConvertString(const std::string& jsondata) {
  // The input must already be valid JSON, as it is inserted unescaped: "[1]" becomes {"Lessons"
  // :[1]}.
  return R"({"Lessons" :)" + jsondata + "}";
}

// Sends the line once, without LMS credentials. A failure is only logged, so it neither retries
// nor interrupts the trainee.
Routine PostData(std::string data, bool finished) {
  data += std::string(" Status: ") + (finished ? "Finished Course - " : "Started Course - ") +
          NameOf(Global::LMSCustomer{CourseSetup::LMSCustomerId}) + " " +
          NameOf(Global::SimulationType::KestorL);
  const HttpRequest::Fields form{{"value", data}};
  const HttpRequest request = HttpRequest::PostForm(Settings::Current().statusLogUrl, form);
  co_await request;
  Log::Info(request.Failed()
                ? "Global.PostData - Upload Error: " + request.ErrorText() + "\n"
                : "Global.PostData - Upload Completed. Result: " + request.Body() + "\n");
}

}  // namespace lift::DataManager
