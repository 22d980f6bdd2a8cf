// Model scripts: the shape API, the sandbox, and errors that name the file and the line.
#include <gtest/gtest.h>

#include <unistd.h>

#include "content_fixture.h"
#include "lua/script_host.h"

namespace bake {
namespace {

using testing::ContentTest;

// ErrorOf writes every script to the same path, so all rows of the error table can expect the name
// broken.model.lua.
class ModelScript : public ContentTest {
 protected:
  // Runs the script and returns its error, or "" when it ran.
  std::string ErrorOf(const std::string& text) {
    auto path = Write("test/broken.model.lua", text);
    try {
      // The returned model is dropped, since only the exception matters here. Anything thrown that
      // does not derive from std::exception passes through to the test runner.
      ScriptHost(Content()).RunModel(path);
    } catch (const std::exception& e) {
      return e.what();
    }
    // An empty result holds none of the expected fragments, so a script that should fail but runs
    // is caught by the caller's search.
    return "";
  }
};

TEST_F(ModelScript, DescribesPartsPlacementsAndSkeleton) {
  auto path = Write("test/thing.model.lua", R"(
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.sphere(.1) + S.box(.05, .2, .05, .01), color = "red", paints = { { S.half({ 0, 1, 0 }, 0), "white" } } },
  kit.both(function(side) return kit.box { size = { .1, .1, .1 }, place = { .3, 0, 0 }, bone = side > 0 and "r" or "l" } end),
  kit.lathe { profile = { { 0, 0 }, { .1, 0, .01 }, { .1, .1, color = "teal" }, { 0, .1 } }, material = "materials/glaze",
              uv = { u = { 1, 0, 0 }, v = { 0, 0, 1, .5 } } },
  skeleton = { { name = "root" }, { name = "r", parent = "root", pivot = { .3, 0, 0 } }, { name = "l", parent = "root" } },
  quality = .5,
  ao = { radius = .05, ground = false },
}
)");
  // The host is a named variable because its list of required files is read after the run.
  ScriptHost host(Content());
  Model m = host.RunModel(path);
  // One clay, two from kit.both and one lathe make four. The skeleton, quality and ao are named
  // fields of the same table and do not count as parts.
  ASSERT_EQ(m.parts.size(), 4u);
  const auto& clay = std::get<ClayShape>(m.parts[0].shape);
  EXPECT_EQ(clay.paints.size(), 1u);
  EXPECT_EQ(clay.color, glm::vec3(0xf0, 0x48, 0x3e) / 255.f) << "palette names become colours";
  // At y = 0.15 the point lies 0.05 outside the sphere of radius 0.1 and 0.05 inside the box,
  // whose half height is 0.2. A union takes the smaller distance, -0.05, while an intersection
  // would give +0.05.
  EXPECT_NEAR(clay.shape.Distance({0, 0.15f, 0}), -0.05f, 1e-4f) << "+ is a union";
  // The mirrored copy: placed at -x, on its own bone.
  EXPECT_NEAR(m.parts[1].place[3].x, 0.3f, 1e-6f);
  // The script's function returns .3 for both sides, so the minus sign comes from kit.both. The
  // bone name does come from the function, through side.
  EXPECT_NEAR(m.parts[2].place[3].x, -0.3f, 1e-6f);
  EXPECT_EQ(m.parts[2].binding.bone, "l");
  EXPECT_EQ(m.parts[3].look.material, "materials/glaze");
  ASSERT_TRUE(m.parts[3].look.uv);
  EXPECT_EQ(m.parts[3].look.uv->v.w, 0.5f);
  // Index 2 is the third profile row, the one that sets its own color.
  EXPECT_EQ(std::get<LatheShape>(m.parts[3].shape).rows[2].color, glm::vec3(0x2f, 0xb9, 0xb0) / 255.f);
  ASSERT_EQ(m.bones.size(), 3u);
  EXPECT_EQ(m.bones[1].pivot, glm::vec3(0.3f, 0, 0));
  EXPECT_EQ(m.quality, 0.5f);
  EXPECT_EQ(m.occlusion.radius, 0.05f);
  EXPECT_EQ(m.occlusion.ground, false);
  // What it required is recorded for the cache: the kit's files, not the script itself.
  bool sawFood = false;
  // The script itself requires only kit, so food.lua gets on this list only if files loaded by
  // other required files are recorded too.
  for (const ScriptFile& f : host.Required()) sawFood |= f.path.filename() == "food.lua";
  EXPECT_TRUE(sawFood);
}

TEST_F(ModelScript, ErrorsNameTheFileAndLine) {
  Write("kit/broken.lua", "local M = {}\nfunction M.make() return kit_undefined.x end\nreturn M\n");
  struct Case {
    const char* script;
    // Both fragments must occur in the message, in any order. The tomato row uses this to ask for
    // the calling line in the script as well as the kit file that rejected the value.
    const char* expected[2];
  };
  const Case cases[] = {
      {"local kit = require 'kit'\n\nlocal s = kit.shape.sphere('big')\n",
       {"broken.model.lua:3", "must be a number"}},
      {"local kit = require 'kit'\nreturn kit.model {\n  kit.clay { shape = kit.shape.sphere(.1), colour = "
       "'red' } }\n",
       {"broken.model.lua:3", "no field 'colour'"}},
      {"local kit = require 'kit'\nreturn kit.model { kit.clay { shape = kit.shape.sphere(.1), color = "
       "'mauve' } }\n",
       {"broken.model.lua:2", "no colour 'mauve'"}},
      {"local kit = require 'kit'\nreturn kit.model { kit.food.tomato { size = 'small' } }\n",
       {"broken.model.lua:2", "kit/food.lua"}},
      {"local kit = require 'kit'\nreturn kit.model { kit.box { size = { 1, 1 } } }\n",
       {"broken.model.lua:2", "needs 3 numbers"}},
      {"return 42\n", {"broken.model.lua", "must return a model"}},
      {"local x = require 'kit.missing'\n", {"broken.model.lua:1", "no module 'kit.missing'"}},
      {"local b = require 'kit.broken'\nb.make()\n", {"kit/broken.lua:2", "kit_undefined"}},
      {"return io.open('/etc/passwd')\n", {"broken.model.lua:1", "io"}},
      {"return os.time()\n", {"broken.model.lua:1", "os"}},
      {"local kit = require 'kit'\nreturn kit.model { kit.clay { shape = kit.shape.sphere(-1) } }\n",
       {"broken.model.lua:2", "positive radii"}},
  };
  for (const Case& c : cases) {
    std::string error = ErrorOf(c.script);
    for (const char* part : c.expected)
      EXPECT_NE(error.find(part), std::string::npos) << c.script << "\n-> " << error;
  }
}

TEST_F(ModelScript, ALoopThatNeverEndsFailsInsteadOfHanging) {
  auto path =
      Write("test/loop.model.lua", "local kit = require 'kit'\nlocal n = 0\nwhile true do n = n + 1 end\n");
  try {
    ScriptHost(Content(), 5'000'000).RunModel(path);
    // FAIL records the failure and returns from the test without throwing by default, so the
    // handler below sees only the host's own error.
    FAIL() << "the loop ran to the end";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("loop.model.lua:3"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("runs too long"), std::string::npos) << e.what();
  }
}

TEST_F(ModelScript, ScriptsRepeatAndDoNotShareState) {
  auto path = Write("test/random.model.lua", R"(
local kit = require "kit"
leak = (leak or 0) + 1
return kit.model { kit.ball { radius = .1 + math.random() * .1 + leak } }
)");
  // Each call builds a new host. With a fresh state leak is 1 and the radius falls between 1.1 and
  // 1.2; a global surviving from the first run would make it 2 and push the second radius past
  // 2.1.
  auto radius = [&] {
    return std::get<BallShape>(ScriptHost(Content()).RunModel(path).parts[0].shape).radii.x;
  };
  float first = radius();
  EXPECT_EQ(radius(), first) << "seeded randomness and a fresh state each run";
}

}  // namespace
}  // namespace bake
