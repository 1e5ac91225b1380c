#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

/// The trainee's progress: a root of categories, each a collection of lessons.
namespace lift::ExerciseCollections {

struct BaseExercisePart {
  BaseExercisePart(int id, std::string name) : ID(id), Name(std::move(name)) {}
  virtual ~BaseExercisePart() = default;

  virtual std::string ToString() const;

  int ID;
  std::string Name;
};

/// A node with a score, and children of distinct ids in the order in which they were added.
template <class T>
class GenericExercise : public BaseExercisePart {
 public:
  explicit GenericExercise(int id, std::string name = "", double score = 0)
      : BaseExercisePart(id, std::move(name)), Score(score) {}

  /// Throws `std::invalid_argument` when the node already holds the id.
  void Add(T item) {
    if (Item(item.ID)) throw std::invalid_argument("Duplicate id " + std::to_string(item.ID));
    items_.push_back(std::move(item));
  }
  /// The child of that id, or null. The pointer holds until the next `Add`.
  const T* Item(int id) const {
    const auto found = std::ranges::find(items_, id, &T::ID);
    return found == items_.end() ? nullptr : &*found;
  }
  T* Item(int id) { return const_cast<T*>(std::as_const(*this).Item(id)); }
  int Count() const { return static_cast<int>(items_.size()); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  double Score;

 protected:
  /// One line for this node and one for each descendant.
  std::string Describe(const std::string& className) const {
    std::string text = "ExerciseCollections." + className + " [ " + BaseExercisePart::ToString() +
                       ", score: " + Log::Decimal(Score) + ", items: " + std::to_string(Count()) +
                       " ] ";
    for (const T& item : items_) text += "\n" + item.ToString();
    return text;
  }

 private:
  std::vector<T> items_;
};

struct ExercisePart : BaseExercisePart {
  ExercisePart(int id, std::string name, bool complete, double time = 0)
      : BaseExercisePart(id, std::move(name)), Complete(complete), Time(time) {}

  std::string ToString() const override;

  bool Complete;
  double Time;
};

/// One lesson.
struct Exercise : GenericExercise<ExercisePart> {
  explicit Exercise(int id, std::string name = "", double score = 0, int function = -1,
                    std::string feedback = "", bool attempted = false)
      : GenericExercise(id, std::move(name), score),
        Function(function),
        Feedback(std::move(feedback)),
        Attempted(attempted) {}

  std::string ToString() const override;

  int Function;
  std::string Feedback;
  bool Attempted;
};

struct ExerciseCategory : GenericExercise<Exercise> {
  using GenericExercise::GenericExercise;

  std::string ToString() const override { return Describe("ExerciseCategory"); }
};

struct ExerciseCategoryCollection : GenericExercise<ExerciseCategory> {
  ExerciseCategoryCollection() : GenericExercise(0) {}

  std::string ToString() const override { return Describe("ExerciseCategoryCollection"); }
};

}  // namespace lift::ExerciseCollections
