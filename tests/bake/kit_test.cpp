// The content kit as contributors use it: the cast's shared clips and state machine, checked as the
// game will read them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "commands.h"
#include "content_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/template_io.h"
#include "engine/graphics/particle_system.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/png.h"
#include "engine/scene/object.h"
#include "jobs/data_job.h"

namespace bake {
namespace {

using testing::ContentTest;

// Adds the project's real cast to the scratch content, so the shared clips and the controller are
// baked from the sources contributors edit.
class Kit : public ContentTest {
 protected:
  void SetUp() override {
    // Has to come first: it empties the scratch folder and creates the content folder that the
    // cast is copied into.
    ContentTest::SetUp();
    std::filesystem::copy(testing::SourceRoot() / "content" / "cast", Content() / "cast",
                          std::filesystem::copy_options::recursive);
    EnsureGameTypes();
  }
  // A non-empty filter limits the bake to matching paths: "cast/c" takes in both cast/clips and
  // cast/character. Empty bakes everything, which a test needs when one asset depends on another.
  BakeReport Run(const std::string& only = "") {
    BakeOptions o{.content = Content(), .out = Out(), .threads = 2, .only = only};
    return MakeBaker().Run(o);
  }
  // Joins the errors of the failed jobs, both for messages and for searches that shouldn't depend
  // on the order of the jobs.
  std::string Failures(const BakeReport& r) {
    std::string all;
    for (const JobResult& j : r.jobs)
      if (j.failed) all += j.error + "\n";
    return all;
  }
  template <typename T>
  std::shared_ptr<T> Asset(const std::string& path) {
    // Reads the baked file back from the output. The cast below is unchecked, so the type
    // comparison is what shows that the asset really is a T.
    auto o = clay::ReadDataAsset(Read(Out() / (path + ".asset")), path);
    EXPECT_EQ(o.type, &clay::TypeOf<T>()) << path;
    return std::static_pointer_cast<T>(o.ptr);
  }
};

// Bone paths below a character, as SkinnedMeshRenderer grows them from the cast's skeleton.
const std::set<std::string> kBonePaths = {"root",           "root/body",      "root/body/head",
                                          "root/body/armR", "root/body/armL", "root/body/legR",
                                          "root/body/legL"};

TEST_F(Kit, SharedClipsMoveOnlyTheCastsBonesAndNeverStandStill) {
  BakeReport r = Run("cast/c");
  ASSERT_EQ(r.Failed(), 0) << Failures(r);
  for (const char* name : {"idle", "walk", "run", "sit", "talk", "cheer", "sit_cheer", "sulk", "sit_sulk"}) {
    auto clip = Asset<clay::AnimationClip>(std::string("cast/clips/") + name);
    ASSERT_TRUE(clip);
    bool moves = false;
    // An empty path means the character's own object, and other paths have to name a bone of the
    // cast. A misspelt bone would otherwise bake and simply move nothing.
    for (const auto& c : clip->curves) {
      if (c.path.empty())
        EXPECT_TRUE(c.property.starts_with("blend.")) << name << ": the character's own object only blends";
      else
        EXPECT_TRUE(kBonePaths.count(c.path)) << name << " drives '" << c.path << "'";
      // Guards the front and back keys read below.
      ASSERT_FALSE(c.keys.empty());
      EXPECT_EQ(c.keys.front().time, 0) << name << " " << c.path << " " << c.property;
      EXPECT_FLOAT_EQ(c.keys.back().time, clip->length) << name << " " << c.path << " " << c.property;
      if (clip->loop) {
        EXPECT_NEAR(c.keys.front().value, c.keys.back().value, 1e-4)
            << name << " " << c.path << " " << c.property << ": a loop ends where it begins";
      }
      // Sampled through the clip, the curve changes somewhere (a held channel is no motion).
      float lo = 1e9f, hi = -1e9f;
      // 41 samples, with both ends included. Reading through Evaluate judges the motion as it
      // plays, not merely the key values.
      for (int i = 0; i <= 40; ++i) {
        float v = c.Evaluate(clip->length * float(i) / 40);
        lo = std::min(lo, v), hi = std::max(hi, v);
      }
      // One moving curve is enough for the clip; the others may hold still.
      moves = moves || hi - lo > 1e-3f;
    }
    EXPECT_TRUE(moves) << name << " stands still";
  }
  // Positions move from the bones' rest places: the body's rest is its pivot above the root.
  auto idle = Asset<clay::AnimationClip>("cast/clips/idle");
  bool blinks = false;
  // The blend weight has to pass 90 at that moment, so a half-closed eye doesn't count.
  for (const auto& c : idle->curves) blinks = blinks || (c.property == "blend.blink" && c.Evaluate(.9f) > 90);
  EXPECT_TRUE(blinks) << "idle blinks at 0.9 s";
  auto cheer = Asset<clay::AnimationClip>("cast/clips/cheer");
  float raised = 0;
  for (const auto& c : cheer->curves)
    if (c.path == "root/body/armR" && c.property == "rotation.z")
      for (int i = 0; i <= 40; ++i) raised = std::max(raised, c.Evaluate(cheer->length * float(i) / 40));
  EXPECT_GT(raised, 90) << "cheering lifts the right arm from its rest (48 degrees down) above the shoulder";
}

TEST_F(Kit, TheSharedControllerTriggersCheerStandingOrSeated) {
  BakeReport r = Run("cast/c");
  ASSERT_EQ(r.Failed(), 0) << Failures(r);
  auto c = Asset<clay::AnimatorController>("cast/character");
  ASSERT_EQ(c->layers.size(), 1u);
  // Groups the transitions by the state they lead to. The pointers refer into the controller,
  // which c keeps alive to the end of the test.
  std::map<std::string, std::vector<const clay::AnimatorTransition*>> into;
  for (const auto& t : c->layers[0].transitions) into[t.to].push_back(&t);
  for (const char* state : {"Cheer", "SitCheer"}) {
    // Looking up an absent state inserts an empty list, so a missing transition fails here before
    // the first entry is read.
    ASSERT_EQ(into[state].size(), 1u) << state;
    const auto& t = *into[state][0];
    EXPECT_EQ(t.from, "") << state << " is reached from any state";
    ASSERT_EQ(t.conditions.size(), 2u);
    EXPECT_EQ(t.conditions[0].parameter, "Cheer");
    EXPECT_EQ(t.conditions[1].parameter, "Seated");
    // The same trigger leads to both states, and the opposite tests on Seated decide between them:
    // Cheer needs it off, SitCheer needs it on. Without that, one trigger would match both
    // transitions.
    EXPECT_EQ(t.conditions[1].mode,
              std::string(state) == "Cheer" ? clay::ConditionMode::IfNot : clay::ConditionMode::If);
  }
}

TEST_F(Kit, AStateMachineThatPlaysAMissingClipOrABadPoseFailsNamingIt) {
  // Idle names a clip that exists and Dance one that doesn't, so the error has to pick out the
  // right state.
  Write("cast/broken.asset.lua",
        "local A = require 'kit.anim'\n"
        "return A.controller {\n"
        "  states = { { 'Idle', 'cast/clips/idle' }, { 'Dance', 'cast/clips/dance' } },\n"
        "}\n");
  // The filter matches just this file, so its result is the first job in the report.
  BakeReport r = Run("cast/broken");
  ASSERT_EQ(r.Failed(), 1);
  EXPECT_NE(r.jobs[0].error.find("content/cast/broken.asset.lua"), std::string::npos) << r.jobs[0].error;
  EXPECT_NE(r.jobs[0].error.find("'Base Layer.Dance' plays 'cast/clips/dance'"), std::string::npos)
      << r.jobs[0].error;

  // Replaces the same file, so the second run has to notice the change and report the new fault.
  // The bad channel is in the key at time 0, which the message repeats.
  Write("cast/broken.asset.lua",
        "local A = require 'kit.anim'\nreturn A.clip { 'wave', length = 1, { 0, armR = { rq = 3 } } }\n");
  r = Run("cast/broken");
  ASSERT_EQ(r.Failed(), 1);
  EXPECT_NE(r.jobs[0].error.find("content/cast/broken.asset.lua"), std::string::npos) << r.jobs[0].error;
  EXPECT_NE(r.jobs[0].error.find("clip 'wave' at 0 s: a bone has no channel 'rq'"), std::string::npos)
      << r.jobs[0].error;
}

// A room whose floor is a box and whose table is a baked model with a mesh collider.
constexpr const char* kRoomScene = R"(
local T = require 'kit.template'
local C = T.C
return T.scene { name = 'Room', nav = { floor = { 'Room/Floor' }, agentRadius = .2 },
  T.object { 'Room',
    T.object { 'Floor', at = { 0, -.05, 0 }, C.BoxCollider { size = { 6, .1, 6 } } },
    T.object { 'Table', at = { 1, 0, 0 }, C.MeshCollider { sharedMesh = 'things/table' } },
    T.object { 'Trigger', at = { -1.5, .5, 0 }, C.BoxCollider { size = { 1, 1, 1 }, isTrigger = true } },
  },
})";

TEST_F(Kit, ASceneBakesItsNavMeshFromItsFloorAroundItsColliders) {
  // The table is 1 wide and 0.45 high. Placed at half its height, it stands on the floor, whose
  // top is at y = 0.
  Write("things/table.model.lua",
        "local kit = require 'kit.base'\n"
        "return kit.model { kit.box { size = { 1, .45, 1 }, place = { 0, .225, 0 } } }\n");
  Write("rooms/room.scene.lua", kRoomScene);
  // Bakes everything, because the scene's collider needs the table's model as well.
  BakeReport r = Run();
  ASSERT_EQ(r.Failed(), 0) << Failures(r);
  auto scene = nlohmann::json::parse(Read(Out() / "rooms/room.scene"));
  // The scene's nav settings serve the bake only. The output carries a component that names the
  // baked mesh instead.
  EXPECT_FALSE(scene.contains("nav"));
  ASSERT_GE(scene["roots"].size(), 2u);
  EXPECT_EQ(scene["roots"][0]["components"][0]["type"], "Clay.NavMeshData") << "the mesh loads first";
  EXPECT_EQ(scene["roots"][0]["components"][0]["fields"]["navMesh"], "rooms/room");

  std::string bytes = Read(Out() / "rooms/room.nav");
  auto mesh =
      clay::NavMesh::Load(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "room");
  // The search distance is kept at 0.05 so that a blocked point can't be answered with free floor
  // nearby.
  auto near = [&](glm::vec3 p) { return mesh->SamplePosition(p, 0.05f).has_value(); };
  EXPECT_TRUE(near({-2, 0, 2})) << "open floor is walkable";
  EXPECT_TRUE(near({-1.5f, 0, 0})) << "a trigger is no obstacle";
  EXPECT_FALSE(near({1, 0, 0})) << "under the table is not";
  EXPECT_FALSE(near({1, .45f, 0})) << "nor is its top";
  // The table ends at x = 1.5 and the agent's radius is 0.2, so walking is possible from about x =
  // 1.7. A point at 1.6 is too close even with the search distance, and 1.8 is clear.
  EXPECT_FALSE(near({1.6f, 0, 0})) << "the agent keeps its radius from the table";
  EXPECT_TRUE(near({1.8f, 0, 0}));
}

TEST_F(Kit, ASceneNamingAMissingMeshOrFloorFailsWithThePath) {
  std::string scene = kRoomScene;
  // The table's model isn't written yet, so the scene names a mesh that doesn't exist.
  Write("rooms/room.scene.lua", scene);
  BakeReport r = Run("rooms");
  ASSERT_EQ(r.Failed(), 1);
  EXPECT_NE(Failures(r).find("content/rooms/room.scene.lua:"), std::string::npos) << Failures(r);
  EXPECT_NE(Failures(r).find("'things/table' is not an asset"), std::string::npos) << Failures(r);

  Write("things/table.model.lua",
        "local kit = require 'kit.base'\nreturn kit.model { kit.box { size = { 1, .45, 1 } } }\n");
  // The 12 characters replaced are the floor's name with its quotes, and the edit changes the
  // scene string itself. The table now exists, so the wrong floor name is the one fault left.
  Write("rooms/room.scene.lua", scene.replace(scene.find("'Room/Floor'"), 12, "'Room/Carpet'"));
  r = Run();
  ASSERT_EQ(r.Failed(), 1);
  EXPECT_NE(Failures(r).find("nav.floor names 'Room/Carpet'"), std::string::npos) << Failures(r);
}

TEST_F(Kit, EffectsBakeAsTemplatesThatFlowOrBurst) {
  // Bakes the project's real effects, so a change to one of them is tested here as well.
  std::filesystem::copy(testing::SourceRoot() / "content" / "fx", Content() / "fx",
                        std::filesystem::copy_options::recursive);
  BakeReport r = Run("fx");
  ASSERT_EQ(r.Failed(), 0) << Failures(r);
  struct Case {
    const char* name;
    bool flows;  // a steady stream that loops, or bursts that play once
  };
  // The first three are streams: they loop, have a rate above zero and no bursts. The other three
  // must differ on each of those points.
  for (auto [name, flows] : {Case{"steam", true}, Case{"sparkles", true}, Case{"smoke", true},
                             Case{"splash", false}, Case{"confetti", false}, Case{"coins", false}}) {
    auto t = clay::ReadTemplate(Read(Out() / (std::string("fx/") + name + ".tpl")), name);
    auto systems = t->GetComponentsInChildren<clay::ParticleSystem>(true);
    // An effect without a particle system would otherwise pass the loop below unchecked.
    ASSERT_FALSE(systems.empty()) << name;
    for (auto* p : systems) {
      EXPECT_EQ(p->loop, flows) << name;
      EXPECT_EQ(p->rate > 0, flows) << name;
      EXPECT_EQ(!p->bursts.empty(), !flows) << name;
      // The w component of a colour is its opacity.
      EXPECT_LT(p->endColor.w, p->startColor.w) << name << " fades out";
    }
  }
}

TEST_F(Kit, IconsAreRenderedFromModelsOnAClearGroundWithDishesAtDoubleSize) {
  Write("things/ball.model.lua", "local kit = require 'kit'\nreturn kit.model { kit.food.tomato {} }\n");
  Write("things/icons.icons.lua",
        "local icons = require 'kit.icons'\n"
        "return icons.atlas { size = 48, icons.thing { 'ball', 'things/ball' }, icons.dish { 'dish', "
        "'things/ball' } }\n");
  BakeReport r = Run("things");
  ASSERT_EQ(r.Failed(), 0) << Failures(r);
  auto atlas = nlohmann::json::parse(Read(Out() / "things/icons.atlas"));
  ASSERT_EQ(atlas["sprites"].size(), 2u);
  std::map<std::string, nlohmann::json> rects;
  // Keyed by name, so the checks don't depend on where the atlas places each sprite. A rect is x,
  // y, width and height in pixels.
  for (auto& s : atlas["sprites"]) rects[s["name"]] = s["rect"];
  EXPECT_EQ(rects["ball"][2], 48);
  EXPECT_EQ(rects["dish"][2], 96) << "a dish icon is twice the size";
  std::string png = Read(Out() / "things/icons.png");
  auto page = clay::render::DecodePng(std::vector<uint8_t>(png.begin(), png.end()), "icons");
  // Takes u and v as fractions of the sprite's rect, with v running down from the top, and returns
  // the opacity there. It holds page by reference, so after page is assigned again below it reads
  // the new picture.
  auto alpha = [&](const nlohmann::json& rect, float u, float v) {
    int x = rect[0].get<int>() + int(u * rect[2].get<float>()),
        y = rect[1].get<int>() + int(v * rect[3].get<float>());
    // Four bytes per pixel in rows from the top; the fourth is alpha.
    return page.rgba[(size_t(y) * size_t(page.width) + size_t(x)) * 4 + 3];
  };
  for (auto& [name, rect] : rects) {
    // In the 48-pixel icon .02 is pixel 0, as 48 · .02 = .96 rounds down; in the 96-pixel one it
    // is pixel 1.
    EXPECT_EQ(alpha(rect, .02f, .02f), 0) << name << ": the corner is clear";
    EXPECT_EQ(alpha(rect, .5f, .5f), 255) << name << ": the tomato fills the middle";
    // The byte offset of the sprite's middle pixel: rows above it times the page's width, plus the
    // column, times four.
    size_t p = ((size_t(rect[1].get<int>()) + rect[3].get<size_t>() / 2) * size_t(page.width) +
                rect[0].get<size_t>() + rect[2].get<size_t>() / 2) *
               4;
    // Compares red with blue. The margin of 60 rules out a grey or white ball, whose channels
    // would be nearly equal.
    EXPECT_GT(page.rgba[p], page.rgba[p + 2] + 60) << name << ": and it is red";
  }

  // A portrait frames the top of the thing: the lower half of the ball runs out of the picture's bottom.
  Write("things/icons.icons.lua",
        "local icons = require 'kit.icons'\n"
        "return icons.atlas { size = 48, icons.thing { 'ball', 'things/ball' }, icons.thing { 'top', "
        "'things/ball', top = .5 } }\n");
  r = Run("things");
  ASSERT_EQ(r.Failed(), 0) << Failures(r);
  atlas = nlohmann::json::parse(Read(Out() / "things/icons.atlas"));
  // Replaces the ball's rect and adds the portrait's. The dish's rect is left from the first atlas
  // and isn't read again.
  for (auto& s : atlas["sprites"]) rects[s["name"]] = s["rect"];
  png = Read(Out() / "things/icons.png");
  page = clay::render::DecodePng(std::vector<uint8_t>(png.begin(), png.end()), "icons");
  // At 48 pixels .98 is row 47, the last one, so the whole ball leaves at least that row clear at
  // its middle column.
  EXPECT_EQ(alpha(rects["ball"], .5f, .98f), 0) << "the whole ball stands clear of the bottom";
  EXPECT_EQ(alpha(rects["top"], .5f, .98f), 255) << "the portrait's ball runs out at the bottom";
  EXPECT_EQ(alpha(rects["top"], .5f, .02f), 0) << "and its top is in the picture";

  // The model named here was never written, so the atlas has to fail and name both the icon and
  // the path.
  Write("things/icons.icons.lua",
        "local icons = require 'kit.icons'\nreturn icons.atlas { icons.thing { 'cake', 'things/cake' } }\n");
  r = Run("things");
  ASSERT_EQ(r.Failed(), 1);
  EXPECT_NE(Failures(r).find("icon 'cake' draws 'things/cake', which is not a model"), std::string::npos)
      << Failures(r);
}

}  // namespace
}  // namespace bake
