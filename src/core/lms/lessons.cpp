/*
 * Carries lesson scores between JSON text, a flat list and the results tree. Incoming text passes
 * through Parse and then ToTree, while outgoing scores pass through FromTree and then ToJson.
 * Parse is strict and gives up the whole reply over one bad element, whereas ToTree is lenient and
 * only logs a lesson that the course does not have.
 */
#include "core/lms/lessons.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/course_setup.h"
#include "core/global.h"
#include "engine/content_error.h"
#include "engine/log.h"

namespace lift {
namespace {

using namespace ExerciseCollections;

// Reads the member with two different fallbacks. A missing one gives 0 and then 1, which differ,
// while a genuine 0 gives 0 both times and is accepted.
int IntegerMember(const QJsonObject& lesson, const char* name) {
  const QJsonValue value = lesson.value(QLatin1String(name));
  // Anything but a 32-bit integer gives the fallback.
  if (value.toInt(0) != value.toInt(1)) {
    throw ContentError(std::string("A lesson in the reply lacks the integer ") + name);
  }
  return value.toInt();
}

}  // namespace

std::string JsonBaseLesson::ToString() const {
  return "(" + std::to_string(LessonId) + ", " + std::to_string(Score) + ")";
}

JsonLessonCollection JsonLessonCollection::Parse(const std::string& json) {
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
  if (!document.isArray()) throw ContentError("The reply is not a list of lessons");
  JsonLessonCollection collection;
  for (const QJsonValueRef element : document.array()) {
    // An element that is not an object turns into an empty one here, so IntegerMember rejects it.
    const QJsonObject lesson = element.toObject();
    collection.Lessons.push_back(
        {IntegerMember(lesson, "LessonId"), IntegerMember(lesson, "Score")});
  }
  return collection;
}

JsonLessonCollection JsonLessonCollection::FromTree(const ExerciseCategoryCollection& tree,
                                                    int lessonID) {
  JsonLessonCollection collection;
  for (const ExerciseCategory& category : tree) {
    for (const Exercise& lesson : category) {
      if (lessonID >= 0 && lesson.ID != lessonID) continue;
      // The cast drops any fraction, so 2.7 is sent as 2.
      collection.Lessons.push_back({lesson.ID, static_cast<int>(lesson.Score)});
    }
  }
  return collection;
}

std::string JsonLessonCollection::ToJson() const {
  QJsonArray array;
  for (const JsonLesson& lesson : Lessons) {
    array.append(QJsonObject{{"LessonId", lesson.LessonId}, {"Score", lesson.Score}});
  }
  return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

std::string JsonLessonCollection::ToString() const {
  std::string text = "JsonLessonCollection { ";
  for (const JsonLesson& lesson : Lessons) text += lesson.ToString() + " ";
  return text + "}";
}

ExerciseCategoryCollection JsonLessonCollection::ToTree() const {
  ExerciseCategory category(1, "SERVICELIFT", -2);
  for (const CourseModule& module : CourseSetup::Current().modules) {
    // Every module starts at kNoScore, so a lesson that the reply leaves out counts as not
    // attempted. Module ids must be distinct, or Add throws.
    category.Add(Exercise(module.id, module.name, kNoScore, module.id));
  }

  Log::Info("Collection Lessons: " + std::to_string(Lessons.size()));
  for (const JsonLesson& received : Lessons) {
    if (Exercise* lesson = category.Item(received.LessonId)) {
      lesson->Score = received.Score;
      lesson->Attempted = received.Score >= 0;
    } else {
      Log::Info("Tmp is null " + std::to_string(received.LessonId));
    }
  }

  ExerciseCategoryCollection tree;
  tree.Add(std::move(category));
  return tree;
}

}  // namespace lift
