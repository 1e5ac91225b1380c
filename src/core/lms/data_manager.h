#pragma once

#include <string>

#include "engine/routine.h"

/// The client of the learning-management server; docs/lms-protocol.md describes the requests.
/// Each is a routine that the caller starts, and a failure ends on the error screen.
namespace lift::DataManager {

/// Checks a login and reports to the login screen. On success `Global` holds the credentials.
Routine ValidateCredentials(std::string username, std::string password);

/// Fetches the trainee's scores into the results tree and opens the first scene of the course.
Routine RetrieveData();

/// Sends the score of lesson `lessonID`, in up to three attempts and always in the name of the
/// trainee who was logged in when it began. When all fail, that trainee's exercise `id` of category
/// `cat` loses its score. Start it on an object that outlives the scene.
Routine UploadData(int cat, int id, int lessonID);

/// Wraps a bare array of lessons into an object with the member "Lessons". Replies are read
/// unwrapped, since a malformed one could pass for well-formed inside the wrapping.
std::string ConvertString(const std::string& jsondata);

/// Posts a line to the status log of the training web site. The course flow does not use it.
Routine PostData(std::string data, bool finished);

}  // namespace lift::DataManager
