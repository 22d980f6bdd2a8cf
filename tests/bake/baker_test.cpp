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

class Bake : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Write("food/ball.model.lua", "local kit = require 'kit'\nreturn kit.model { kit.food.tomato {} }\n");
    Write("food/plate.model.lua", "local kit = require 'kit'\nreturn kit.model { kit.food.plate {} }\n");
    Write("things/cube.model.lua",
          "local kit = require 'kit.base'\nreturn kit.model { kit.box { size = { .2, .2, .2 } } }\n");
    Write("notes/readme.txt", "not content a kind takes");
  }

  BakeReport Run(int threads = 2, bool force = false) {
    BakeOptions o{.content = Content(), .out = Out(), .threads = threads, .force = force};
    return MakeBaker().Run(o);
  }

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
  EXPECT_EQ(Ran(Run()), std::vector<std::string>{"plate.model.lua"});
  // The food kit is required by the two food models, not by the cube.
  Write("kit/food.lua", Read(Content() / "kit/food.lua") + "\n-- a comment\n");
  EXPECT_EQ(Ran(Run()), (std::vector<std::string>{"ball.model.lua", "plate.model.lua"}));
  // A removed output is rebaked; a removed source takes its output with it.
  std::filesystem::remove(Out() / "things/cube.mesh");
  EXPECT_EQ(Ran(Run()), std::vector<std::string>{"cube.model.lua"});
  std::filesystem::remove(Content() / "food/ball.model.lua");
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
  EXPECT_EQ(Read(Out() / "cast/stick.skeleton.json"),
            "{\n  \"bones\": [\n"
            "    {\"name\": \"root\", \"parent\": \"\", \"pivot\": [0, 0, 0]},\n"
            "    {\"name\": \"arm\", \"parent\": \"root\", \"pivot\": [0.25, 0.5, 0]}\n  ]\n}\n");
}

TEST_F(Bake, GivesTheSameBytesWhateverTheThreads) {
  Run(1, true);
  std::string one = Read(Out() / "food/ball.mesh"), plate = Read(Out() / "food/plate.mesh");
  Run(4, true);
  EXPECT_EQ(Read(Out() / "food/ball.mesh"), one);
  EXPECT_EQ(Read(Out() / "food/plate.mesh"), plate);
  EXPECT_GT(one.size(), 1000u);
}

TEST_F(Bake, ABrokenModelFailsAloneAndIsRetried) {
  Run();
  const std::string before = Read(Out() / "food/plate.mesh");
  Write("food/plate.model.lua",
        "local kit = require 'kit'\nreturn kit.model {\n  kit.food.plate { rim = 'nope' } }\n");
  BakeReport r = Run();
  ASSERT_EQ(r.Failed(), 1);
  for (const JobResult& j : r.jobs) {
    if (j.failed) {
      EXPECT_NE(j.error.find("plate.model.lua:3"), std::string::npos) << j.error;
    }
  }
  EXPECT_EQ(Read(Out() / "food/plate.mesh"), before) << "the last good output stays";
  EXPECT_EQ(Ran(Run()), std::vector<std::string>{"plate.model.lua"}) << "a failed job is not cached";
}

TEST(WorkerPool, NestedLoopsRunEveryIndexOnceAndPassErrorsOn) {
  WorkerPool pool(4);
  std::vector<std::atomic<int>> hits(64 * 32);
  pool.ParallelFor(64, [&](size_t i) { pool.ParallelFor(32, [&](size_t j) { hits[i * 32 + j]++; }); });
  for (const auto& h : hits) ASSERT_EQ(h.load(), 1);
  std::atomic<int> ran = 0;
  EXPECT_THROW(pool.ParallelFor(100,
                                [&](size_t i) {
                                  ran++;
                                  if (i == 50) throw std::runtime_error("boom");
                                }),
               std::runtime_error);
  EXPECT_EQ(ran.load(), 100) << "the other indices still ran";
}

}  // namespace
}  // namespace bake
