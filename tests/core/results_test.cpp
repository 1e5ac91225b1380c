/*
 * Follows lesson results from the server's JSON into the course tree and back to JSON. The tree
 * takes its exercises from the course, and the reply merely fills in scores, so unknown lessons
 * are logged and missing ones remain. Malformed replies and duplicate ids are refused by
 * exceptions.
 */
#include <gmock/gmock.h>

#include "core/lms/lessons.h"
#include "engine/content_error.h"
#include "support/bench.h"

namespace lift::test {
namespace {

TEST(Lessons, FillTheCourseTree) {
  Bench bench;
  // Lesson 40 comes twice and must end with score 3. Lesson 99 is not in the course, and the
  // additional "Date" is ignored.
  const auto tree = JsonLessonCollection::Parse(R"([
      {"LessonId": 40, "Score": 0}, {"Score": 3, "LessonId": 40, "Date": "today"},
      {"LessonId": 41, "Score": 0}, {"LessonId": 43, "Score": -1}, {"LessonId": 99, "Score": 3}])")
                        .ToTree();

  EXPECT_THAT(tree.ToString(),
              testing::StartsWith(
                  "ExerciseCollections.ExerciseCategoryCollection [ id: 0, name: , score: 0, "
                  "items: 1 ] \nExerciseCollections.ExerciseCategory [ id: 1, name: SERVICELIFT, "
                  "score: -2, items: 5 ] \nExerciseCollections.Exercise [ id: 40, name: "
                  "Introduction, score: 3, items: 0 ]  (Function: 40, Feedback: )\n"));
  // A score of 0 counts as an attempt, but -1 does not.
  EXPECT_TRUE(tree.Item(1)->Item(41)->Attempted);
  EXPECT_FALSE(tree.Item(1)->Item(43)->Attempted);
  EXPECT_TRUE(bench.log.Contains("Tmp is null 99"));
  EXPECT_EQ(JsonLessonCollection::FromTree(tree, 41).ToJson(), R"([{"LessonId":41,"Score":0}])");
  // The id -1 selects all five exercises, including 42 and 44, which the reply never named.
  EXPECT_EQ(JsonLessonCollection::FromTree(tree, -1).Lessons.size(), 5);
  EXPECT_EQ(JsonLessonCollection::FromTree(tree, 45).ToJson(), "[]");
}

TEST(Lessons, NeedBothIntegers) {
  // 4294967336 is 2^32 + 40, so it would pass for lesson 40 if it were cut to 32 bits. The last
  // reply is a valid array with more text after it.
  for (const char* reply :
       {"[3]", "[null]", R"([{"LessonId":40}])", R"([{"LessonId":40,"Score":2.5}])",
        R"([{"LessonId":4294967336,"Score":3}])", R"([],"Lessons":[])"}) {
    EXPECT_THROW(JsonLessonCollection::Parse(reply), ContentError) << reply;
  }
}

TEST(ResultsTree, RefusesASecondChildOfOneId) {
  using namespace ExerciseCollections;
  ExerciseCategory category(1);
  category.Add(Exercise(40, "first"));
  EXPECT_THROW(category.Add(Exercise(40, "second")), std::invalid_argument);
  // The refused child must leave the category as it was, with the first exercise still in place.
  EXPECT_EQ(category.Count(), 1);
  EXPECT_EQ(category.Item(40)->Name, "first");
}

}  // namespace
}  // namespace lift::test
