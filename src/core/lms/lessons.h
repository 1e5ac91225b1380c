#pragma once

#include <string>
#include <vector>

#include "core/results_tree.h"

// Lesson scores as the LMS sends and takes them.

namespace lift {

struct JsonBaseLesson {
  JsonBaseLesson() = default;
  JsonBaseLesson(int id, int score) : LessonId(id), Score(score) {}

  /// "(42, 3)".
  std::string ToString() const;

  int LessonId = 0;
  int Score = 0;
};

struct JsonLesson : JsonBaseLesson {
  using JsonBaseLesson::JsonBaseLesson;
};

/// The arguments of a remote call. None of the three requests is one.
struct JsonRequestArgs {
  std::string method;
  std::string params;
  int id = 0;
};

struct JsonLessonCollection {
  /// Reads a JSON array of lessons. Throws a `ContentError` unless every element is an object with
  /// the integers "LessonId" and "Score"; other members are ignored.
  static JsonLessonCollection Parse(const std::string& json);
  /// The lesson `lessonID` of `tree`; all its lessons for a negative id.
  static JsonLessonCollection FromTree(const ExerciseCollections::ExerciseCategoryCollection& tree,
                                       int lessonID);

  /// The JSON array, without blanks.
  std::string ToJson() const;
  /// "JsonLessonCollection { (40, 3) (41, 0) }".
  std::string ToString() const;
  /// The current course's tree with these scores. Of two scores for a lesson the later one counts.
  ExerciseCollections::ExerciseCategoryCollection ToTree() const;

  std::vector<JsonLesson> Lessons;
};

}  // namespace lift
