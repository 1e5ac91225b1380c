/*
 * Finds the nearest thing that a ray hits, in the scene or in a single mesh. Both scene queries
 * run through `Nearest`, which is handed the test for one object: `HitCollider` or `HitOpaque`.
 * The ray is brought into the object's local space, so meshes and their bounds are used as they
 * are stored.
 */
#include "engine/raycast.h"

#include "engine/engine.h"
#include "engine/triangle_tree.h"

namespace lift {
namespace {

// The direction is not normalized again, so distances along the local ray are world distances.
// None for an object that is scaled to nothing.
std::optional<Ray> ToLocal(const Ray& ray, const Mat4& world) {
  // Such a matrix has no inverse.
  if (glm::determinant(world) == 0) return {};
  const Mat4 inverse = glm::inverse(world);
  // The 1 lets the translation act on the origin, and the 0 keeps it off the direction. At a scale
  // of 2 the direction shrinks to length 0.5, so a surface 10 metres away is 5 local units off and
  // still has distance 10.
  return Ray{inverse * glm::vec4(ray.origin, 1), inverse * glm::vec4(ray.direction, 0)};
}

// `materials` narrows the test to what is drawn opaque.
std::optional<float> HitTriangles(const Ray& ray, float reach, const Mesh& mesh, const Mat4& world,
                                  const std::vector<std::shared_ptr<Material>>* materials) {
  const auto local = ToLocal(ray, world);
  if (!local) return {};
  std::optional<float> nearest;
  for (std::size_t i = 0; i < mesh.primitives.size(); ++i) {
    const Primitive& primitive = mesh.primitives[i];
    // `at` expects an entry for each primitive and throws when there are too few. A null entry
    // counts as opaque and is hit from the front only.
    const Material* material = materials ? materials->at(i).get() : nullptr;
    // It matters here only whether the ray meets the bounds at all, so a mesh is still tested when
    // the ray starts within them.
    if ((material && !material->IsOpaque()) || !EntryDistance(*local, primitive.bounds)) continue;
    // The tree is stored in the otherwise constant primitive and reused by later rays. Nothing
    // guards this write, so rays at the same mesh must not run in parallel.
    if (!primitive.tree) primitive.tree = std::make_shared<TriangleTree>(primitive);
    const bool backFacesToo = material && material->doubleSided;
    // The nearest hit so far serves as the reach. A later hit can therefore replace it without a
    // comparison.
    const auto distance = primitive.tree->Intersect(*local, nearest.value_or(reach), backFacesToo);
    if (distance) nearest = distance;
  }
  return nearest;
}

std::optional<float> HitCollider(const Ray& ray, float reach, const SceneObject& object) {
  const auto& collider = object.collider;
  if (!collider || !collider->enabled || !collider->mesh) return {};
  if (collider->shape == Collider::Shape::Mesh) {
    return Intersect(ray, reach, *collider->mesh, object.WorldMatrix());
  }
  const auto local = ToLocal(ray, object.WorldMatrix());
  // The other shape is the mesh's bounding box, tested in local space so that it turns and scales
  // with the object.
  const auto entry = local ? EntryDistance(*local, collider->mesh->bounds) : std::nullopt;
  // An entry below 0 lies behind the ray's start, as when the ray begins inside the box, and does
  // not count.
  return entry && *entry >= 0 && *entry <= reach ? entry : std::nullopt;
}

std::optional<float> HitOpaque(const Ray& ray, float reach, const SceneObject& object) {
  const auto& renderer = object.renderer;
  if (!renderer || !renderer->enabled || !renderer->mesh) return {};
  return HitTriangles(ray, reach, *renderer->mesh, object.WorldMatrix(), &renderer->materials);
}

std::optional<RayHit> Nearest(const Ray& ray, float reach, decltype(HitCollider) hit) {
  std::optional<RayHit> nearest;
  for (const auto& object : TheEngine().Objects()) {
    const auto distance = hit(ray, nearest ? nearest->distance : reach, *object);
    // An inactive object is dropped before it can shorten the reach, so it does not hide what lies
    // behind it. After a hit at 40 metres, later objects are tested only up to 40.
    if (distance && object->IsActive()) nearest = RayHit{object.get(), *distance};
  }
  return nearest;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float reach) {
  return Nearest(ray, reach, HitCollider);
}

std::optional<RayHit> RaycastOpaque(const Ray& ray, float reach) {
  return Nearest(ray, reach, HitOpaque);
}

std::optional<float> Intersect(const Ray& ray, float reach, const Mesh& mesh, const Mat4& world) {
  // Without materials no primitive is left out, and triangles count from the front only.
  return HitTriangles(ray, reach, mesh, world, nullptr);
}

}  // namespace lift
