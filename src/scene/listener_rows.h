#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lift {

using StateNames = std::vector<std::string>;

/// What a listener's accessor logs when the scene has none, unless it has a text of its own.
inline constexpr char kMissingListener[] =
    "Couldn't find animation object, make sure you add it to the scene before calling the script";

/// What a step listener does for which trigger state, in the order of registration.
template <class Row>
class ListenerRows {
 public:
  /// Appends one copy of `row` for each state.
  void Add(const StateNames& states, const Row& row) {
    for (const std::string& state : states) rows_.emplace_back(state, row);
  }

  /// Null when the state has no row. The pointer holds until the next `Add`.
  const Row* First(const std::string& state) const {
    for (const auto& [trigger, row] : rows_) {
      if (trigger == state) return &row;
    }
    return nullptr;
  }

  std::vector<Row> All(const std::string& state) const {
    std::vector<Row> matches;
    for (const auto& [trigger, row] : rows_) {
      if (trigger == state) matches.push_back(row);
    }
    return matches;
  }

 private:
  std::vector<std::pair<std::string, Row>> rows_;
};

}  // namespace lift
