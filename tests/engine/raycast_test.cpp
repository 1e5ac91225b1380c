/*
 * Casts rays at stair-shaped colliders and checks what is hit and how far away. Add places a
 * collider at a depth z, and Hit reduces a cast to the name of the object. The first step begins
 * at the object's own depth, so distances can be read off the z values given to Add. The last test
 * turns points into pixels and pixels back into rays.
 */
#include "engine/raycast.h"

#include "engine/camera.h"
#include "support/bench.h"
#include "support/near.h"

namespace lift::test {
namespace {

// A row of unit squares from x = 0 on that face -z, each one metre deeper than the one before.
std::shared_ptr<Mesh> Stairs(std::uint32_t steps) {
  Primitive primitive;
  for (std::uint32_t step = 0; step < steps; ++step) {
    for (const Vec2 corner : {Vec2(0, -0.5), Vec2(1, -0.5), Vec2(1, 0.5), Vec2(0, 0.5)}) {
      primitive.vertices.push_back({Vec3(corner, 0) + Vec3(step, 0, step)});
      primitive.bounds.Grow(primitive.vertices.back().position);
    }
    // Four vertices a step make two triangles that share the diagonal from corner 0 to corner 2.
    // The winding decides which side is the front.
    for (const std::uint32_t i : {0, 1, 2, 0, 2, 3}) primitive.indices.push_back(step * 4 + i);
  }
  return std::make_shared<Mesh>(Mesh{{primitive}, primitive.bounds});
}

class RaycastTest : public testing::Test, public Bench {
 protected:
  SceneObject& Add(const std::string& name, float z, Collider::Shape shape) {
    SceneObject& object = engine.CreateObject(name);
    object.local.position.z = z;
    object.collider = {shape, Stairs(40)};
    return object;
  }
  static std::string Hit(const Ray& ray, float reach = 50) {
    const auto hit = Raycast(ray, reach);
    return hit ? hit->object->Name() : "nothing";
  }

  const Ray ahead{{0.5, 0, 0}, {0, 0, 1}};
};

TEST_F(RaycastTest, TheNearestLiveColliderWithinReachCounts) {
  Add("far", 9, Collider::Shape::Box);
  SceneObject& near = Add("near", 3, Collider::Shape::Box);
  SceneObject& middle = Add("middle", 6, Collider::Shape::Mesh);
  EXPECT_EQ(Hit(ahead), "near");
  near.collider->enabled = false;
  EXPECT_EQ(Hit(ahead), "middle");
  middle.SetActive(false);
  EXPECT_EQ(Hit(ahead), "far");
  // The box begins at 9, just beyond a reach of 8.9.
  EXPECT_EQ(Hit(ahead, 8.9f), "nothing");
}

TEST_F(RaycastTest, AMeshIsHitOnItsFrontFacesOnly) {
  Add("stairs", 2, Collider::Shape::Mesh);
  for (float step = 0; step < 40; ++step) {
    // Through the edge that the square's two triangles share.
    EXPECT_FLOAT_EQ(Raycast({{step + 0.5f, 0, 0}, {0, 0, 1}}, 50).value().distance, 2 + step);
  }
  // From behind, the ray meets the back of the first square. The next one passes above its edge at
  // y = 0.5.
  EXPECT_EQ(Hit({{0.5, 0, 5}, {0, 0, -1}}), "nothing");
  EXPECT_EQ(Hit({{0.5, 0.6, 0}, {0, 0, 1}}), "nothing");
}

TEST_F(RaycastTest, ABoxFollowsItsObjectAndIsLeftFreelyFromInside) {
  SceneObject& box = Add("box", 0, Collider::Shape::Box);
  box.local = {{0, 0, 10}, glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)), Vec3(0.1f)};
  // Scaled to a tenth, the 40 units along x become 4, and the turn lays them along -z. The box
  // spans z = 6 to 10, and the ray enters at 6.
  EXPECT_NEAR(Raycast(ahead, 50).value().distance, 6, 1e-4);
  EXPECT_EQ(Hit({{0.5, 0, 8}, {0, 0, 1}}), "nothing");
  box.local.scale = Vec3(0);
  EXPECT_EQ(Hit(ahead), "nothing");
}

TEST_F(RaycastTest, SightPassesThroughGlassAndUndrawnColliders) {
  Add("undrawn", 1, Collider::Shape::Box);
  for (const auto& [z, alpha] : {std::pair(2.0f, 0.3f), std::pair(3.0f, 1.0f)}) {
    Add("pane", z, Collider::Shape::Box).renderer = {
        Stairs(1), {std::make_shared<Material>(Material{.color = Color().WithAlpha(alpha)})}};
  }
  // The collider without a renderer and the pane of alpha 0.3 are skipped. Both panes share a
  // name, so the distance tells them apart.
  EXPECT_FLOAT_EQ(RaycastOpaque(ahead, 50).value().distance, 3);
}

TEST_F(RaycastTest, TheCameraKeepsItsHeightOfViewDownToFourByThree) {
  SceneObject& camera = engine.CreateObject("Main Camera");
  camera.camera = Camera{.verticalFovDegrees = 90};
  const struct {
    Vec2 window, point;
  } cases[] = {{{1200, 540}, {870, 0}}, {{720, 540}, {630, 0}}, {{720, 1000}, {630, 230}}};
  // At 90 degrees the point lies on the upper edge of the view: 600 + 270 = 870 across and 0 down.
  // A window of 720 by 1000 is narrower than 4:3, so the view is fitted to its width, 540 high and
  // centred: 500 - 270 = 230.
  for (const auto& [window, point] : cases) {
    engine.screen.size = window;
    EXPECT_THAT(Vec3(WorldToScreen(camera, {2, 2, 2}).value(), 0), IsAt(point.x, point.y, 0));
    EXPECT_THAT(ScreenPointToRay(camera, point).direction * std::sqrt(3.0f), IsAt(1, 1, 1));
  }
  EXPECT_FALSE(WorldToScreen(camera, {0, 0, -1}));
}

}  // namespace
}  // namespace lift::test
