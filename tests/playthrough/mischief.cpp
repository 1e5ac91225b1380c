/*
 * Disturbs a running program with random touches, keys and window sizes. Strike is meant to be
 * called again and again: it does nothing until the engine's clock reaches the next due time, then
 * sets a new one and does one act. The points it touches pass through Touch, which spares the
 * buttons that would leave or restart the module.
 */
#include "playthrough/mischief.h"

#include <QtCore/qnamespace.h>

#include <array>

#include "engine/camera.h"
#include "scene/mouse_over_object.h"

namespace lift::test {

void Mischief::Strike() {
  const double now = TheEngine().clock.Now();
  if (now < nextStrike_) return;
  // Frames last whole milliseconds; half of one more keeps rounding from deciding a tie.
  nextStrike_ = now + 0.1 * Below(OneIn(3) ? 3 : 25) + 0.0005;

  switch (Below(12)) {
    case 0:
    case 1:
    case 2:
      return TouchAnyObject();
    case 3:
    case 4:
      return Touch({AnyPoint()});
    case 5:
      return Touch({AnyObject(), AnyObject()});
    case 6: {
      const Vec2 point = OneIn(2) ? AnyObject() : AnyPoint();
      // The point is chosen once and touched twice, as in a double tap.
      Touch({point});
      return Touch({point});
    }
    case 7:
      return PressIfThere("HintButton");
    case 8:
      return PressIfThere("ExpandCollapse");
    case 9:
      return device_.PressKeys({Qt::Key_H});
    case 10:
      return PressIfThere("RevisionBox/LeftButton");
    default:
      constexpr std::array kSizes{Vec2(844, 390), Vec2(1024, 768), Vec2(1280, 720)};
      // Reached by one draw in twelve and then acted on one time in five, so a resize is rare:
      // about one strike in 60.
      if (OneIn(5)) device_.Resize(kSizes.at(Below(kSizes.size())));
  }
}

// Mostly 8 to 47 ms, but one frame in eight is drawn from 8 to 250 ms to imitate a stutter.
float Mischief::FrameTime() { return 0.001f * static_cast<float>(8 + Below(OneIn(8) ? 243 : 40)); }

Vec2 Mischief::AnyPoint() {
  const glm::ivec2 screen = TheEngine().screen.size;
  return {Below(screen.x), Below(screen.y)};
}

Vec2 Mischief::AnyObject() {
  std::vector<Vec2> inView;
  for (const SceneObject* object : TheEngine().FindObjectsWithTag(MouseOverObject::kClickTag)) {
    if (!object->collider) continue;
    const glm::vec4 centre(object->collider->mesh->bounds.Center(), 1);
    const auto point = WorldToScreen(*MainCamera(), object->WorldMatrix() * centre);
    // Clamping leaves a point unchanged only if it lies on the screen, so objects outside the view
    // are dropped.
    if (point && glm::clamp(*point, Vec2(0), TheEngine().screen.size - 1.0f) == *point) {
      inView.push_back(*point);
    }
  }
  return inView.empty() ? AnyPoint() : inView[Below(static_cast<int>(inView.size()))];
}

void Mischief::Touch(std::vector<Vec2> points) {
  for (const char* wayOut : {"GoToScene", "TakeTestWindow/RedoButton"}) {
    if (!device_.CanTap(wayOut)) continue;
    const auto button = device_.Find<ui::Rectangle>(wayOut).ScreenCorners();
    // Removes points on a button or within 2 units of its edge. If none is left, nothing is
    // touched.
    std::erase_if(points, [&](Vec2 point) {
      return glm::clamp(point, button.min - 2.0f, button.max + 2.0f) == point;
    });
  }
  if (!points.empty()) device_.TapAt(points);
}

void Mischief::PressIfThere(const std::string& path) {
  if (device_.CanTap(path)) device_.Tap(path);
}

}  // namespace lift::test
