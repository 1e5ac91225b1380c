/*
 * Pages through a list of pictures with matching texts and, at the end, records a pass and moves
 * on. Both buttons go through ShowPage, which keeps the page number in range.
 */
#include "core/screens/introduction.h"

#include <algorithm>

#include "core/global.h"
#include "core/scene_loader.h"
#include "core/text_util.h"

namespace lift {

Introduction::Introduction() {
  Receive("Click_Left", &Introduction::Click_Left);
  Receive("Click_Right", &Introduction::Click_Right);
}

void Introduction::Start() {
  pictures_ = SceneValues().GetStrings("Chapters_us");
  if (pictures_.empty()) {
    Log::Error("The introduction lists no pages in Chapters_us");
    // One nameless page keeps the page count at 1, which the clamp in ShowPage needs as its upper
    // bound.
    pictures_.resize(1);
  }
  const auto localised = SceneValues().GetStrings("Chapters_" + Global::Instance().Language);
  // With 8 default pictures and 5 localised ones, pages 1 to 5 are replaced and 6 to 8 keep the
  // default. Surplus localised ones are dropped.
  std::copy_n(localised.begin(), std::min(localised.size(), pictures_.size()), pictures_.begin());

  SetText("Headline", Heading("intro_headline"));
  ShowPage(1);
}

void Introduction::Click_Left() { ShowPage(currentPage_ - 1); }

void Introduction::Click_Right() {
  // Once finished, further clicks merely show the last page again, so the score is not reported
  // twice.
  if (currentPage_ < Pages() || courseFinished_) {
    ShowPage(currentPage_ + 1);
    return;
  }
  courseFinished_ = true;
  SceneLoader& loader = SceneLoader::Instance();
  if (Global::Instance().Offline) {
    loader.MainMenu();
  } else {
    Global::Instance().updateScore(loader.CurrentCategory, loader.CurrentId, kScorePassed);
    loader.NextUnfinishedScene();
  }
}

void Introduction::ShowPage(int page) {
  if (pictures_.empty()) return;
  currentPage_ = std::clamp(page, 1, Pages());
  const std::string number = std::to_string(currentPage_);
  SetText("introText", Localised("intro_" + number));
  SetText("PageNumber", number + " / " + std::to_string(Pages()));
  const auto picture = Item<ui::Image>("introImage");
  picture.SetSprite(pictures_[currentPage_ - 1]);
  picture.SetActive(currentPage_ > 1);
  Item("leftButton").SetInteractable(currentPage_ > 1);
}

}  // namespace lift
