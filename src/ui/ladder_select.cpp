/*
 * Shows three pictures and waits until the button with the right name is pressed. ShowLadderSelect
 * stores that name and fills the image parts. Clicked compares each press with it, then closes the
 * window and passes the name on to the simulation object.
 */
#include "ui/ladder_select.h"

#include <algorithm>
#include <array>

#include "engine/instance.h"

namespace lift {

LadderSelect* LadderSelect::Instance() {
  return FindInstance<LadderSelect>(Log::Error,
                                    "Could not find ladderselect window, please attach the script "
                                    "to object and make sure it is in the scene");
}

LadderSelect::LadderSelect() : ExpandableItem("LadderSelect") {
  Receive("Clicked", &LadderSelect::Clicked);
}

void LadderSelect::ShowLadderSelect(const std::string& image1, const std::string& image2,
                                    const std::string& image3, const std::string& correct) {
  answeredCorrect_ = correct;
  const std::array images = {image1, image2, image3};
  // Checked before the first sprite is set, so one missing picture leaves all three parts as they
  // were.
  if (!std::ranges::all_of(images, HasPicture)) {
    Log::Error("Couldn't find all ladder images");
    return;
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    Part<ui::Image>("Selected" + std::to_string(i + 1)).SetSprite(images[i]);
  }
  Center();
  Show();
}

void LadderSelect::Clicked(const std::string& buttonName) {
  if (buttonName != answeredCorrect_) return;
  Hide();
  if (auto* simulation = TheEngine().FindObject(SceneValues().GetString("SimulationObject"))) {
    simulation->SendMessage("Clicked", buttonName);
  }
}

}  // namespace lift
