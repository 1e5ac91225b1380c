#include "engine/model.h"

#include "engine/animation.h"
#include "engine/content_error.h"
#include "support/bench.h"
#include "support/near.h"
#include "support/scratch_folder.h"
#include "support/small_model.h"

namespace lift::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Set(const std::string& path, const std::string& value) {
  return R"({"op": "add", "path": ")" + path + R"(", "value": )" + value + "}";
}

class ModelTest : public testing::Test, public Bench {
 protected:
  std::shared_ptr<const Model> Load(const std::string& bytes) {
    return LoadModel(folder_.Write("small.glb", bytes));
  }
  void Show(const std::string& changes = "") {
    Instantiate(Load(SmallModel("[" + changes + "]")), engine);
  }
  SceneObject& Named(const std::string& name) { return *engine.FindObject(name); }

 private:
  ScratchFolder folder_;
};

TEST_F(ModelTest, NodesBecomeObjectsInLeftHandedSpace) {
  // A quarter turn to the left.
  Show(Set("/nodes/4/rotation", "[0, 0.70711, 0, 0.70711]") + "," +
       Set("/nodes/0/matrix", "[0,2,0,0, -2,0,0,0, 0,0,2,0, 5,0,1,1]"));
  EXPECT_THAT(Named("Main Camera").WorldRotation() * Vec3(0, 0, 1), IsAt(-1, 0, 0));
  EXPECT_THAT(Named("hover_tile").WorldPosition(), IsAt(5, -2, 7));
  EXPECT_EQ(Named("Tile").layer, "mouseOver");
  EXPECT_EQ(Named("hover_tile").tag, "click_object");
  EXPECT_FALSE(Named("hover_tile").renderer->enabled);
  const Vertex& corner = Named("Tile").renderer->mesh->primitives[0].vertices[0];
  EXPECT_THAT(corner.normal, IsAt(0, 0, -1));
  EXPECT_THAT(Vec3(corner.color), IsAt(1, 0, 1));
}

TEST_F(ModelTest, AChannelBelongsToTheNearestAnimatedNode) {
  Show(Set("/nodes/2/extras/animated", "true") + "," +
       Set("/animations/0/channels/-",
           R"({"sampler": 0, "target": {"node": 2, "path": "translation"}})"));
  Animation& rail = *Named("Rail").GetComponent<Animation>();
  rail.Play(*rail.Find("slide"));
  RunFor(2);
  EXPECT_THAT(Named("Tile").local.position, IsAt(1, 1, 4));
  EXPECT_THAT(Named("hover_tile").local.position, IsAt(0, 0, 0));
  EXPECT_TRUE(Named("hover_tile").GetComponent<Animation>()->Find("slide"));
}

TEST_F(ModelTest, ColouringOneObjectLeavesThoseThatShareItsMaterial) {
  Show();
  const Color before = Named("hover_tile").renderer->GetColor();
  Named("Tile").renderer->SetColor({0, 0, 1, 0.5});
  EXPECT_EQ(Named("hover_tile").renderer->GetColor(), before);
}

TEST_F(ModelTest, AFileCutShortAnywhereIsRefusedByName) {
  const std::string whole = SmallModel();
  for (std::size_t size = 0; size < whole.size(); size += size < 32 ? 1 : 13) {
    EXPECT_THAT([&] { Load(whole.substr(0, size)); },
                ThrowsMessage<ContentError>(HasSubstr("small.glb")))
        << size;
  }
}

TEST_F(ModelTest, AnInconsistentFileIsRefusedWithWhatIsWrong) {
  const struct {
    std::string path, value, complaint;
  } cases[] = {
      {"/scene", "3", "scene 3"},
      {"/nodes/0/children", "[9]", "node 9"},
      {"/nodes/2/children", "[0]", "occurs twice"},
      {"/nodes/1/mesh", "7", "node \"Tile\": mesh 7"},
      {"/nodes/4/camera", "1", "camera 1"},
      {"/nodes/1/translation", "[1, 2]", "3 numbers"},
      {"/nodes/1/extras/collider", "\"ball\"", "ball"},
      {"/nodes/0/extras/collider", "\"box\"", "needs a mesh"},
      {"/nodes/0/extras/animated", "false", "clip \"slide\""},
      {"/meshes/0/primitives/0/attributes/POSITION", "99", "accessor 99"},
      {"/meshes/0/primitives/0/attributes/POSITION", "4", "wrong type"},
      {"/meshes/0/primitives/0/indices", "99", "accessor"},
      {"/meshes/0/primitives/0/material", "2", "material 2"},
      {"/accessors/0/count", "5", "runs past"},
      {"/accessors/0/count", "1537228672809129302", "runs past"},
      {"/accessors/0/byteOffset", "18446744073709551612", "runs past"},
      {"/accessors/0/bufferView", "99", "buffer view 99"},
      {"/accessors/1/bufferView", "99", "accessor"},
      {"/accessors/1/bufferView", "0", "names no vertex"},
      {"/accessors/1/count", "5", "whole triangles"},
      {"/accessors/2/count", "3", "differ in length"},
      {"/accessors/5/count", "1", "differ in number"},
      {"/bufferViews/0/byteLength", "99999", "runs past its buffer"},
      {"/bufferViews/6/byteOffset", "99999", "runs past its buffer"},
      {"/bufferViews/0/buffer", "1", "buffer 1"},
      {"/images/0/bufferView", "0", "cannot be decoded"},
      {"/textures/0/source", "1", "image 1"},
      {"/animations/0/channels/0/sampler", "1", "sampler 1"},
      {"/animations/0/channels/0/target/node", "9", "node 9"},
      {"/animations/0/samplers/0/interpolation", "\"CUBICSPLINE\"", "CUBICSPLINE"},
      {"/buffers/0/uri", "\"other.bin\"", "not valid glTF"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT(
        [&] { Show(Set(fault.path, fault.value)); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("small.glb"), HasSubstr(fault.complaint))))
        << fault.path << " = " << fault.value;
  }
}

}  // namespace
}  // namespace lift::test
