#pragma once

#include <string>
#include <vector>

#include "core/screens/screen_script.h"

namespace lift {

/// The introduction: a paged presentation that is passed by reading it to its end.
///
/// The scene value `Chapters_us` names one picture for each page. `Chapters_de` and so on replace
/// it in their language. Page N shows the text "intro_N"; the first page shows no picture.
class Introduction : public ScreenScript {
 public:
  Introduction();

  void Click_Left();
  /// On the last page, finishes the introduction.
  void Click_Right();

 private:
  void Start() override;
  void ShowPage(int page);
  int Pages() const { return static_cast<int>(pictures_.size()); }

  std::vector<std::string> pictures_;
  int currentPage_ = 1;
  bool courseFinished_ = false;
};

}  // namespace lift
