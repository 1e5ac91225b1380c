/*
 * Builds a small binary glTF file in memory, alters its JSON by patches, and checks what loading
 * makes of it. Set writes one patch, Load sends the bytes through a scratch file to LoadModel, and
 * Show also places the result in the bench's engine, where Named finds the objects. Some tests
 * inspect the loaded Model directly and need no engine objects. The last tests damage the file and
 * expect a ContentError that says what is wrong.
 */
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

// The value is pasted in as JSON, so a string needs its own quotes. "add" replaces a member that
// exists, and a path ending in "-" appends to an array.
std::string Set(const std::string& path, const std::string& value) {
  return R"({"op": "add", "path": ")" + path + R"(", "value": )" + value + "}";
}

class ModelTest : public testing::Test, public Bench {
 protected:
  // Each load overwrites the same file, so errors can be matched by the name "small.glb".
  std::shared_ptr<const Model> Load(const std::string& bytes) {
    return LoadModel(folder_.Write("small.glb", bytes));
  }
  // Several patches are passed as one string with commas between them. They apply in order, so a
  // later one can build on what an earlier one added.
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
  // A glTF camera looks along -z and the engine's forward is +z. Turned a quarter to the left,
  // both look along -x.
  EXPECT_THAT(Named("Main Camera").WorldRotation() * Vec3(0, 0, 1), IsAt(-1, 0, 0));
  // The matrix is stored by columns: it doubles the size, turns x into y, and moves by (5, 0, 1),
  // whose z changes sign in the engine's space.
  EXPECT_THAT(Named("hover_tile").WorldPosition(), IsAt(5, -2, 7));
  EXPECT_EQ(Named("Tile").layer, "mouseOver");
  EXPECT_EQ(Named("hover_tile").tag, "click_object");
  EXPECT_FALSE(Named("hover_tile").renderer->enabled);
  const Vertex& corner = Named("Tile").renderer->mesh->primitives[0].vertices[0];
  EXPECT_THAT(corner.normal, IsAt(0, 0, -1));
  EXPECT_THAT(Vec3(corner.color), IsAt(1, 0, 1));
}

TEST_F(ModelTest, AChannelBelongsToTheNearestAnimatedNode) {
  // One animation now has channels for two players. Each gets its own clip called "slide" with the
  // channels below it, so playing the Rail's moves Tile and leaves hover_tile at its origin.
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
  // The colour is read before the change, because the two objects start from one material.
  // SetColor must not write through to it.
  const Color before = Named("hover_tile").renderer->GetColor();
  Named("Tile").renderer->SetColor({0, 0, 1, 0.5});
  EXPECT_EQ(Named("hover_tile").renderer->GetColor(), before);
}

// Blender's importer makes the names of animations unique, and its exporter keeps those names.
TEST_F(ModelTest, AClipTakesBackTheStemOfANumberedNameWhenItsPlayerAllows) {
  // Adds a second animation, aimed at node 2. onRail then retargets it to node 1 and so has to
  // follow it in the patch list.
  const std::string secondSlide =
      Set("/animations/-", R"({"name": "slide", "samplers": [{"input": 4, "output": 5}],
          "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]})");
  const std::string onRail = Set("/animations/1/channels/0/target/node", "1");
  const auto name = [](const std::string& to) { return Set("/animations/0/name", to); };
  // The stem is restored when the suffix is a dot and at least three digits, the stem is not
  // empty, and no other clip of that player wants it. Thus "slide.001" beside "slide" keeps its
  // number, and "slide.001" beside "slide.002" leaves both as they are. Clips of different players
  // do not compete.
  const struct {
    std::string changes;
    std::vector<std::string> rail, shell;
  } cases[] = {
      {name("\"slide.001\""), {"slide"}, {}},
      {name("\"slide.1042\""), {"slide"}, {}},
      {name("\"slide.001\"") + "," + Set("/nodes/2/extras/animated", "true") + "," + secondSlide,
       {"slide"},
       {"slide"}},
      {name("\"slide.001\"") + "," + secondSlide + "," + onRail, {"slide.001", "slide"}, {}},
      {name("\"slide.001\"") + "," + secondSlide + "," + onRail + "," +
           Set("/animations/1/name", "\"slide.002\""),
       {"slide.001", "slide.002"},
       {}},
      {name("\"slide.01\""), {"slide.01"}, {}},
      {name("\"slide.1a2\""), {"slide.1a2"}, {}},
      {name("\".001\""), {".001"}, {}},
  };
  for (const auto& test : cases) {
    const auto model = Load(SmallModel("[" + test.changes + "]"));
    // The node has to exist, since the result of the search is dereferenced at once.
    const auto clipsOf = [&](const std::string& node) {
      std::vector<std::string> names;
      for (const auto& clip : std::ranges::find(model->nodes, node, &Model::Node::name)->clips) {
        names.push_back(clip.name);
      }
      return names;
    };
    EXPECT_EQ(clipsOf("Rail"), test.rail) << test.changes;
    EXPECT_EQ(clipsOf("hover_tile"), test.shell) << test.changes;
  }
}

TEST_F(ModelTest, AClipsWrapModeIsItsOwnOrThePlayers) {
  const auto own = [](const std::string& wrap) {
    return Set("/animations/0/extras", R"({"wrap": ")" + wrap + "\"}");
  };
  // This replaces all extras of the node, so "animated" must be repeated: without a player above
  // it the clip would be refused.
  const auto players = [](const std::string& map) {
    return Set("/nodes/0/extras", R"({"animated": true, "wrap": )" + map + "}");
  };
  // The order of precedence is the clip's own extras, the player's entry for the full name, its
  // entry for the stem, and then Hold. With both "slide.001" and "slide" in the map, the full name
  // decides and gives Once.
  const struct {
    std::string changes;
    WrapMode wrap;
  } cases[] = {
      {"", WrapMode::Hold},
      {own("loop"), WrapMode::Loop},
      {players(R"({"slide": "once"})"), WrapMode::Once},
      {players(R"({"slide": "loop"})") + "," + Set("/animations/0/name", "\"slide.001\""),
       WrapMode::Loop},
      {players(R"({"slide.001": "once", "slide": "loop"})") + "," +
           Set("/animations/0/name", "\"slide.001\""),
       WrapMode::Once},
      {players(R"({"slide": "loop"})") + "," + own("once"), WrapMode::Once},
      {players(R"({"other": "loop"})"), WrapMode::Hold},
  };
  for (const auto& test : cases) {
    const auto model = Load(SmallModel("[" + test.changes + "]"));
    EXPECT_EQ(model->nodes[0].clips.at(0).wrap, test.wrap) << test.changes;
  }
  for (const auto& [changes, complaint] :
       {std::pair{players(R"("loop")"), "must map"}, {players(R"({"slide": "spin"})"), "spin"}}) {
    EXPECT_THAT([&] { Load(SmallModel("[" + changes + "]")); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("slide"), HasSubstr(complaint))));
  }
}

// Blender writes the custom properties of a mesh's data with the mesh.
TEST_F(ModelTest, ANodeTakesWhatItsOwnExtrasLackFromItsMesh) {
  // With its own extras gone, Tile can take its layer, collider and visibility from the mesh
  // alone. hover_tile keeps its extras, so it stays undrawn and tagged.
  Show(R"({"op": "remove", "path": "/nodes/1/extras"},)" +
       Set("/meshes/0/extras", R"({"layer": "mouseOver", "collider": "box", "visible": true})"));
  EXPECT_EQ(Named("Tile").layer, "mouseOver");
  ASSERT_TRUE(Named("Tile").collider);
  EXPECT_TRUE(Named("Tile").renderer->enabled);
  EXPECT_FALSE(Named("hover_tile").renderer->enabled);
  EXPECT_EQ(Named("hover_tile").tag, "click_object");
}

// Blender drops a light's range, and keeps its extras.
TEST_F(ModelTest, ALampReachesAsFarAsItsRangeOrElseItsExtrasSay) {
  // Two patches are needed: the table of lights on the document, and the reference to light 0 from
  // node 3, "Wall". The fields must not be empty, because a comma stands before them.
  const auto lamp = [](const std::string& fields) {
    return Set("/extensions",
               R"({"KHR_lights_punctual": {"lights": [{"type": "point", )" + fields + "}]}}") +
           "," + Set("/nodes/3/extensions", R"({"KHR_lights_punctual": {"light": 0}})");
  };
  // The light's own range of 2 beats the 1.5 in its extras. With neither, the default of Light
  // applies.
  const struct {
    std::string fields;
    float range, intensity;
  } cases[] = {
      {R"("range": 2)", 2, 1},
      {R"("intensity": 3, "extras": {"range": 1.5})", 1.5, 3},
      {R"("range": 2, "extras": {"range": 1.5})", 2, 1},
      {R"("color": [1, 0, 0])", Light{}.range, 1},
  };
  for (const auto& test : cases) {
    const auto model = Load(SmallModel("[" + lamp(test.fields) + "]"));
    const auto& light = std::ranges::find(model->nodes, "Wall", &Model::Node::name)->light;
    ASSERT_TRUE(light) << test.fields;
    EXPECT_FLOAT_EQ(light->range, test.range) << test.fields;
    EXPECT_FLOAT_EQ(light->intensity, test.intensity) << test.fields;
  }
  // A range that is no number and a range of zero are both refused, with the node named.
  for (const std::string range : {R"("far")", "0"}) {
    const std::string changes = lamp(R"("extras": {"range": )" + range + "}");
    EXPECT_THAT([&] { Load(SmallModel("[" + changes + "]")); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Wall"), HasSubstr("range"))))
        << range;
  }
}

// glTF's vertex colours are linear, and so is the engine's: no format changes them.
TEST_F(ModelTest, VertexColoursAreReadAsTheyAreInAnyFormat) {
  // Both accessors must yield the same grey. Taken for sRGB and converted, 0.2 would come out near
  // 0.033.
  for (const char* accessor : {"6", "7"}) {
    const auto model =
        Load(SmallModel("[" + Set("/meshes/0/primitives/0/attributes/COLOR_0", accessor) + "]"));
    const Vertex& corner = model->nodes[1].renderer->mesh->primitives[0].vertices[3];
    EXPECT_THAT(Vec3(corner.color), IsAt(0.2, 0.2, 0.2)) << accessor;
    EXPECT_FLOAT_EQ(corner.color.a, 1) << accessor;
  }
}

TEST_F(ModelTest, AFileCutShortAnywhereIsRefusedByName) {
  const std::string whole = SmallModel();
  // Tries each length up to 32 bytes, which covers the file header and the first chunk's header,
  // 20 bytes together, and then every thirteenth.
  for (std::size_t size = 0; size < whole.size(); size += size < 32 ? 1 : 13) {
    EXPECT_THAT([&] { Load(whole.substr(0, size)); },
                ThrowsMessage<ContentError>(HasSubstr("small.glb")))
        << size;
  }
}

TEST_F(ModelTest, AnInconsistentFileIsRefusedWithWhatIsWrong) {
  // Two values aim at overflow in 64 bits. At twelve bytes an element, the huge count comes to
  // 2^64 + 8 and would wrap to 8; the huge offset is 2^64 - 4, so adding 4 gives 0. A check that
  // multiplies or adds before comparing would let them pass.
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
