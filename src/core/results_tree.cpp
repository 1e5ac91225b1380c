/*
 * Renders nodes of the results tree as text.
 */
#include "core/results_tree.h"

namespace lift::ExerciseCollections {

std::string BaseExercisePart::ToString() const {
  return "id: " + std::to_string(ID) + ", name: " + Name;
}

std::string ExercisePart::ToString() const {
  return "ExerciseCollections.ExercisePart [ " + BaseExercisePart::ToString() + " data: (" +
         (Complete ? "True" : "False") + ", " + Log::Decimal(Time) + ") ]";
}

// Describe ends with the parts, one per line, so the function and feedback follow the last part.
std::string Exercise::ToString() const {
  return Describe("Exercise") + " (Function: " + std::to_string(Function) +
         ", Feedback: " + Feedback + ")";
}

}  // namespace lift::ExerciseCollections
