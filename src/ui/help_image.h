#pragma once

#include <string>
#include <vector>

#include "scene/listener_rows.h"
#include "ui/expandable_item.h"

namespace lift {

/// The step listener that shows a picture for a few seconds. It never blocks a touch.
class HelpImage : public ExpandableItem {
 public:
  static HelpImage* Instance();
  HelpImage() : ExpandableItem("HelpImage") {}

  /// Shows the picture `image`, centred on `offset`, `delay` seconds after any of the states.
  void AddImage(const std::vector<std::string>& state, const std::string& image, float delay,
                float showTime, Vec2 offset);
  /// A state without a row hides the picture. With `variableImages` the window takes the picture's
  /// proportions at a width of 424.
  void UpdateDisplayImage(const std::string& state, bool variableImages = false);

 private:
  struct Row {
    std::string image;
    float delay;
    float showTime;
    Vec2 offset;
  };

  void Awake() override;
  Routine Present(float delay, float showTime, bool variableImages);

  ListenerRows<Row> rows_;
  /// Of the row chosen last; a row whose picture is missing leaves the picture as it was.
  std::string displayImage_;
  Vec2 offset_{0};
};

}  // namespace lift
