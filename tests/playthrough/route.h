#pragma once

#include <map>
#include <string>
#include <vector>

namespace lift::test {

/// One way of doing a step: touch `object` and, where that opens the popup, choose `icon`.
struct Move {
  std::string object;
  std::string icon;
  /// The hint marks the object, and the icon unless `choiceHinted` is false.
  bool hinted = true;
  bool choiceHinted = true;
};

/// What a trainee does for each step that does not arrive by itself. The first move is the main
/// road; the others are for a trainee who took a side road earlier.
using Route = std::map<std::string, std::vector<Move>>;

/// Reads routes/COURSE/MODULE.txt, whose lines are `STEP [= MOVE [| MOVE]...]` with
/// `MOVE = OBJECT [> ICON] [!nohint | !nochoicehint]`. A lone step is a touch on the object of its
/// name. routes/README.md explains them.
Route LoadRoute(const std::string& course, const std::string& module);

}  // namespace lift::test
