/*
 * Answers questions about what can be seen and touched by casting rays through a grid of screen
 * points. Samples projects an object's collider box to place the grid and tells for each point
 * whether a touch there picks the object. FindSpot turns those answers into the widest free
 * circle, while the pulse and hint checks count points at which a bright shell is in view. Results
 * depend on the camera, the windows and the objects as they stand, so they hold only until the
 * next frame.
 */
#include "playthrough/sight.h"

#include <algorithm>
#include <numbers>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/raycast.h"
#include "scene/mouse_over_object.h"
#include "support/device.h"

namespace lift::test {
namespace {

constexpr float kReach = MouseOverObject::kReach;
/// Sizes are in the pixels of a phone that is this high.
constexpr float kPhoneHeight = 390;
constexpr float kSampleSpacing = 2.5f;
// A sample stands for 2.5 x 2.5 = 6.25 square phone pixels, so 10 samples are about 62 of them and
// 40 are 250.
constexpr int kFewestHintSamples = 10;
constexpr int kFewestTourSamples = 40;

/// Sample points over the part of the screen that an object's collider may cover.
class Samples {
 public:
  explicit Samples(const SceneObject& object) : object_(object) {
    const Vec2 screen = TheEngine().screen.size;
    // On a screen 780 high this is 2.5 * 780 / 390 = 5 pixels, so a higher resolution does not add
    // samples.
    spacing_ = kSampleSpacing * screen.y / kPhoneHeight;
    Vec2 low = screen, high(0);
    const Bounds& box = object.collider->mesh->bounds;
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of the number choose the corner: 5 is binary 101 and takes the largest x, the
      // smallest y and the largest z.
      const Vec3 local = glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
      const auto point = WorldToScreen(*MainCamera(), object.WorldMatrix() * glm::vec4(local, 1));
      // A corner without a screen point stretches the range to the whole screen, because the other
      // corners cannot bound the object.
      low = glm::min(low, point.value_or(Vec2(0)));
      high = glm::max(high, point.value_or(screen));
    }
    origin_ = glm::max(low, Vec2(0));
    // A box wholly off the screen would give a negative size; it becomes 0, and the loops over the
    // samples do not run.
    size = glm::max((glm::min(high, screen) - origin_) / spacing_, Vec2(0));

    for (const char* name :
         {"HelpWindow", "HelpImage", "StepBar", "GoToScene", "HintButton", "ExpandCollapse"}) {
      const auto window = TheEngine().Canvas().Find<ui::Rectangle>(name);
      if (IsShown(window)) windows_.push_back(window.ScreenCorners());
    }
  }

  Vec2 Point(int x, int y) const { return origin_ + (Vec2(x, y) + 0.5f) * spacing_; }
  Ray RayAt(int x, int y) const { return ScreenPointToRay(*MainCamera(), Point(x, y)); }

  bool Picks(int x, int y) const {
    const Vec2 point = Point(x, y);
    const auto covers = [&](const ui::Rectangle::Corners& window) {
      return glm::clamp(point, window.min, window.max) == point;
    };
    if (std::ranges::any_of(windows_, covers)) return false;
    const auto hit = Raycast(RayAt(x, y), kReach);
    return hit && hit->object == &object_;
  }

  glm::ivec2 size;

 private:
  const SceneObject& object_;
  Vec2 origin_;
  float spacing_;
  std::vector<ui::Rectangle::Corners> windows_;
};

std::vector<const SceneObject*> BrightShells() {
  std::vector<const SceneObject*> shells;
  for (const auto& object : TheEngine().Objects()) {
    const auto& renderer = object->renderer;
    if (!renderer || !renderer->enabled || !object->IsActive()) continue;
    const Material& material = *renderer->materials.front();
    if (material.shell && material.color.a > 0.6f) shells.push_back(object.get());
  }
  return shells;
}

// The distance to the shell limits the second ray, so only opaque things in front of the shell
// hide it.
bool Meets(const Ray& ray, const SceneObject& shell) {
  const auto distance = Intersect(ray, kReach, *shell.renderer->mesh, shell.WorldMatrix());
  return distance && !RaycastOpaque(ray, *distance);
}

}  // namespace

std::optional<Spot> FindSpot(const SceneObject& object) {
  const Samples samples(object);
  // Each sample's distance from the nearest one that does not pick, with a border of those.
  const int stride = samples.size.x + 2;
  std::vector<float> room(stride * (samples.size.y + 2));
  // Two sweeps spread the distances: direction -1 takes in the neighbours of lower index, which
  // the first sweep has settled, and direction 1 those of higher index on the way back. A straight
  // step costs 1 and a diagonal one the square root of 2.
  const auto relax = [&](int at, int direction) {
    constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
    const int row = at + direction * stride;
    return room[at] = std::min({room[at], room[at + direction] + 1, room[row] + 1,
                                room[row - 1] + kDiagonal, room[row + 1] + kDiagonal});
  };
  for (int y = 0; y < samples.size.y; ++y) {
    for (int x = 0; x < samples.size.x; ++x) {
      const int at = (y + 1) * stride + x + 1;
      // The stride is more than the distance to the side border, so it serves as "not known yet"
      // and is always lowered by the sweeps.
      room[at] = samples.Picks(x, y) ? static_cast<float>(stride) : 0;
      relax(at, -1);
    }
  }
  std::optional<Spot> best;
  for (int y = samples.size.y - 1; y >= 0; --y) {
    for (int x = samples.size.x - 1; x >= 0; --x) {
      // The circle ends halfway to the nearest sample that fails: a room of 7 gives (2 * 7 - 1) *
      // 2.5 = 32.5. Using the unscaled spacing keeps the result in phone pixels.
      const float across = (2 * relax((y + 1) * stride + x + 1, 1) - 1) * kSampleSpacing;
      if (across > (best ? best->across : 0)) best = Spot{samples.Point(x, y), across};
    }
  }
  return best;
}

bool IsPulseBright() { return !BrightShells().empty(); }

bool IsPulseSeenBeside(const std::string& window) {
  const Vec2 screen = TheEngine().screen.size;
  const float left = TheEngine().Canvas().Find<ui::Rectangle>(window).ScreenCorners().max.x;
  const float spacing = kSampleSpacing * screen.y / kPhoneHeight;
  // The count runs on from shell to shell, so several small ones can reach the limit together.
  int seen = 0;
  for (const SceneObject* shell : BrightShells()) {
    for (Vec2 point(left, 0); point.x < screen.x; point.x += spacing) {
      for (point.y = 0; point.y < screen.y; point.y += spacing) {
        if (Meets(ScreenPointToRay(*MainCamera(), point), *shell)) ++seen;
        if (seen == kFewestTourSamples) return true;
      }
    }
  }
  return false;
}

bool IsHintSeenOn(const SceneObject& object) {
  const Samples samples(object);
  int seen = 0;
  for (const SceneObject* shell : BrightShells()) {
    for (int y = 0; y < samples.size.y; ++y) {
      for (int x = 0; x < samples.size.x; ++x) {
        if (!Meets(samples.RayAt(x, y), *shell) || !samples.Picks(x, y)) continue;
        if (++seen == kFewestHintSamples) return true;
      }
    }
  }
  return false;
}

}  // namespace lift::test
