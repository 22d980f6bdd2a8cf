// The bake as a whole: outputs, the cache, determinism, errors, and the worker pool under it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>

#include "commands.h"
#include "content_fixture.h"
#include "engine/assets/mesh_data.h"

namespace bake {
namespace {

using testing::ContentTest;

// Three models and one stray text file. The ball and the plate require the whole kit and the cube
// only its base, which lets a test change a dependency of two models and leave the third alone.
class Bake : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Write("food/ball.model.lua", "local kit = require 'kit'\nreturn kit.model { kit.food.tomato {} }\n");
    Write("food/plate.model.lua", "local kit = require 'kit'\nreturn kit.model { kit.food.plate {} }\n");
    Write("things/cube.model.lua",
          "local kit = require 'kit.base'\nreturn kit.model { kit.box { size = { .2, .2, .2 } } }\n");
    // Must produce no job: the first test counts exactly three.
    Write("notes/readme.txt", "not content a kind takes");
  }

  // Without `force` the cache decides what runs, which is what most tests here look at.
  BakeReport Run(int threads = 2, bool force = false) {
    BakeOptions o{.content = Content(), .out = Out(), .threads = threads, .force = force};
    return MakeBaker().Run(o);
  }

  // File names of the jobs that really ran, in the report's order; cached jobs are left out. The
  // tests compare whole lists, so the order counts too.
  static std::vector<std::string> Ran(const BakeReport& r) {
    std::vector<std::string> ran;
    for (const JobResult& j : r.jobs) {
      if (j.ran) ran.push_back(std::filesystem::path(j.source).filename().string());
    }
    return ran;
  }
};

TEST_F(Bake, WritesEveryModelAndThenOnlyWhatChanged) {
  BakeReport cold = Run();
  // Stops the test here on a wrong count, since the next line reads the first job.
  ASSERT_EQ(cold.jobs.size(), 3u);
  EXPECT_EQ(cold.Failed(), 0) << cold.jobs[0].error;
  clay::MeshData ball = clay::DecodeMesh([&] {
    std::string s = Read(Out() / "food/ball.mesh");
    return std::vector<uint8_t>(s.begin(), s.end());
  }());
  EXPECT_EQ(ball.name, "food/ball");
  EXPECT_NEAR(ball.boundsMax.x - ball.boundsMin.x, 0.09f, 0.01f);

  EXPECT_FALSE(std::filesystem::exists(Out() / "food/ball.skeleton.json")) << "only skinned models have one";

  EXPECT_TRUE(Ran(Run()).empty()) << "nothing changed";
  // The same folders named another way (relative to the working folder, through a dot) are current too.
  for (const BakeOptions& o :
       {BakeOptions{.content = std::filesystem::relative(Content()), .out = std::filesystem::relative(Out())},
        BakeOptions{.content = Content() / "." / "food" / "..",
        .out = Out().parent_path() / "." / Out().filename()}})
    EXPECT_TRUE(Ran(MakeBaker().Run(o)).empty()) << o.content << " rebaked what another path baked";
  Write("food/plate.model.lua",
        "local kit = require 'kit'\nreturn kit.model { kit.food.plate { size = .3 } }\n");
  // Exactly one name: the ball requires the same kit but did not change, so it has to stay cached.
  EXPECT_EQ(Ran(Run()), std::vector<std::string>{"plate.model.lua"});
  // The food kit is required by the two food models, not by the cube.
  Write("kit/food.lua", Read(Content() / "kit/food.lua") + "\n-- a comment\n");
  // An added comment changes no shape, yet both models rebake: what counts is the required file,
  // not its effect.
  EXPECT_EQ(Ran(Run()), (std::vector<std::string>{"ball.model.lua", "plate.model.lua"}));
  // A removed output is rebaked; a removed source takes its output with it.
  std::filesystem::remove(Out() / "things/cube.mesh");
  EXPECT_EQ(Ran(Run()), std::vector<std::string>{"cube.model.lua"});
  std::filesystem::remove(Content() / "food/ball.model.lua");
  // The stale output goes during a bake, so one has to run before the check.
  Run();
  EXPECT_FALSE(std::filesystem::exists(Out() / "food/ball.mesh"));
}

TEST_F(Bake, ASkinnedModelWritesItsSkeleton) {
  Write("cast/stick.model.lua", R"(
local kit = require "kit.base"
return kit.model {
  kit.bind("arm", kit.ball { radius = .1, place = { .3, 0, 0 } }),
  skeleton = { { name = "root" }, { name = "arm", parent = "root", pivot = { .25, .5, 0 } } },
}
)");
  ASSERT_EQ(Run().Failed(), 0);
  // Compared as exact text, which fixes the bone order, the number format and the defaults: a root
  // without parent or pivot is written with an empty name and zeros.
  EXPECT_EQ(Read(Out() / "cast/stick.skeleton.json"),
            "{\n  \"bones\": [\n"
            "    {\"name\": \"root\", \"parent\": \"\", \"pivot\": [0, 0, 0]},\n"
            "    {\"name\": \"arm\", \"parent\": \"root\", \"pivot\": [0.25, 0.5, 0]}\n  ]\n}\n");
}

TEST_F(Bake, GivesTheSameBytesWhateverTheThreads) {
  // Both runs are forced. Otherwise the second would skip every job and the test would compare the
  // first run's files with themselves.
  Run(1, true);
  std::string one = Read(Out() / "food/ball.mesh"), plate = Read(Out() / "food/plate.mesh");
  Run(4, true);
  EXPECT_EQ(Read(Out() / "food/ball.mesh"), one);
  EXPECT_EQ(Read(Out() / "food/plate.mesh"), plate);
  // Guards against two empty reads passing as equal.
  EXPECT_GT(one.size(), 1000u);
}

TEST_F(Bake, ABrokenModelFailsAloneAndIsRetried) {
  // A good bake first, so that there is an output for the failed one to leave in place.
  Run();
  const std::string before = Read(Out() / "food/plate.mesh");
  Write("food/plate.model.lua",
        "local kit = require 'kit'\nreturn kit.model {\n  kit.food.plate { rim = 'nope' } }\n");
  BakeReport r = Run();
  ASSERT_EQ(r.Failed(), 1);
  for (const JobResult& j : r.jobs) {
    if (j.failed) {
      // The bad `rim` stands on the third line of the written source, and the error has to point
      // there.
      EXPECT_NE(j.error.find("plate.model.lua:3"), std::string::npos) << j.error;
    }
  }
  EXPECT_EQ(Read(Out() / "food/plate.mesh"), before) << "the last good output stays";
  // Nothing was edited since the failure, so only the failed job may run again; the other two stay
  // cached.
  EXPECT_EQ(Ran(Run()), std::vector<std::string>{"plate.model.lua"}) << "a failed job is not cached";
}

// A `.sources.lua` script's sources bake as files do: cached, rebaked when the script changes them, and
// gone with their outputs when it stops making them.
TEST_F(Bake, MadeSourcesBakeAsFilesDo) {
  // Writes a script that makes one model for each name. `names` is pasted in as Lua list items, so
  // 'one' gives food/made/one.model.lua. The doubled backslash reaches Lua as \n and becomes a
  // line break in the made source.
  auto script = [&](const std::string& names, const std::string& radius) {
    Write("food/set.sources.lua",
          "local sources = {}\nfor _, n in ipairs { " + names +
              " } do\n  sources['food/made/' .. n .. '.model.lua'] = "
              "\"local kit = require 'kit.base'\\nreturn kit.model { kit.ball { radius = " +
              radius + " } }\"\nend\nreturn sources\n");
  };
  script("'one', 'two'", ".1");
  BakeReport cold = Run();
  ASSERT_EQ(cold.Failed(), 0) << cold.jobs.back().error;
  // Made sources take their place by path among the files: food/made/ falls between food/ball and
  // food/plate.
  EXPECT_EQ(Ran(cold), (std::vector<std::string>{"ball.model.lua", "one.model.lua", "two.model.lua",
                                                 "plate.model.lua", "cube.model.lua"}));
  clay::MeshData one = clay::DecodeMesh([&] {
    std::string s = Read(Out() / "food/made/one.mesh");
    return std::vector<uint8_t>(s.begin(), s.end());
  }());
  EXPECT_EQ(one.name, "food/made/one") << "a made source's asset path is its path";
  // A ball of radius .1 is .2 wide.
  EXPECT_NEAR(one.boundsMax.x - one.boundsMin.x, .2f, .01f);
  EXPECT_TRUE(Ran(Run()).empty()) << "made sources are cached as files are";
  script("'one', 'two'", ".2");
  // One edit to the script changes the text of both made sources, and the three file models stay
  // cached.
  EXPECT_EQ(Ran(Run()), (std::vector<std::string>{"one.model.lua", "two.model.lua"}));
  script("'one'", ".2");
  // The script changed again, but the text it makes for `one` did not, so nothing runs: a made
  // source is judged by its own text.
  EXPECT_TRUE(Ran(Run()).empty());
  EXPECT_TRUE(std::filesystem::exists(Out() / "food/made/one.mesh"));
  EXPECT_FALSE(std::filesystem::exists(Out() / "food/made/two.mesh"))
      << "a source no longer made takes its output";
}

TEST_F(Bake, AMadeSourceAFileHoldsOrNoKindTakesOrOutsideTheContentFails) {
  const std::string model = "local kit = require 'kit.base'\\nreturn kit.model { kit.ball {} }";
  struct Case {
    std::string made;
    const char* error;
  };
  // In order: a path that a real file already holds, an ending no kind bakes, a path that leaves
  // the content folder, and one path made by two scripts.
  for (const Case& c : {Case{"food/ball.model.lua", "which "}, Case{"food/notes.txt", "no kind bakes"},
                        Case{"../outside.model.lua", "not a path below the content folder"},
                        Case{"twice.model.lua", "makes too"}}) {
    Write("a.sources.lua", "return { ['" + c.made + "'] = \"" + model + "\" }\n");
    // Only the last case needs a second script making the same path.
    if (c.made == "twice.model.lua")
      Write("b.sources.lua", "return { ['twice.model.lua'] = \"" + model + "\" }\n");
    BakeReport r = Run();
    // Errors are gathered from all failed jobs, so the check does not depend on which job reports
    // the clash.
    std::string errors;
    for (const JobResult& j : r.jobs)
      if (j.failed) errors += j.error + "\n";
    EXPECT_NE(errors.find(c.error), std::string::npos) << c.made << ": " << errors;
    EXPECT_NE(errors.find("a.sources.lua"), std::string::npos) << "the error names the script: " << errors;
    // Cleared after each round, whether or not it was written; a.sources.lua is simply overwritten
    // by the next case.
    std::filesystem::remove(Content() / "b.sources.lua");
  }
  EXPECT_TRUE(std::filesystem::exists(Out() / "food/ball.mesh")) << "the file's own source still bakes";
}

TEST(WorkerPool, NestedLoopsRunEveryIndexOnceAndPassErrorsOn) {
  WorkerPool pool(4);
  std::vector<std::atomic<int>> hits(64 * 32);
  // The inner loops start from inside the outer one with far more work than 4 threads, so a pool
  // whose waiting callers merely blocked could hang here. Each pair has its own slot: i = 2, j = 5
  // counts in slot 69.
  pool.ParallelFor(64, [&](size_t i) { pool.ParallelFor(32, [&](size_t j) { hits[i * 32 + j]++; }); });
  // Exactly 1 rules out both skipped and repeated indices.
  for (const auto& h : hits) ASSERT_EQ(h.load(), 1);
  std::atomic<int> ran = 0;
  EXPECT_THROW(pool.ParallelFor(100,
                                [&](size_t i) {
                                  // Counted before the throw, so index 50 is part of the 100
                                  // expected below.
                                  ran++;
                                  if (i == 50) throw std::runtime_error("boom");
                                }),
               std::runtime_error);
  EXPECT_EQ(ran.load(), 100) << "the other indices still ran";
}

}  // namespace
}  // namespace bake
