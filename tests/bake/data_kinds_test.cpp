// Templates, scenes and data assets are checked against the game's own types when they bake, and a fault
// names the content line that wrote it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>
#include "commands.h"
#include "content_fixture.h"
#include "engine/assets/template_io.h"
#include "engine/scene/object.h"

namespace bake {
namespace {

using testing::ContentTest;

// Fixture for baking small Lua files written by a test. It runs the baker over the scratch content
// folder and picks out one file's result.
class DataKinds : public ContentTest {
 protected:
  // Each call makes a new baker on the same content and output folders, so a second bake in one
  // test meets the files the first one left in Out().
  BakeReport Bake() {
    BakeOptions o{.content = Content(), .out = Out(), .threads = 2};
    return MakeBaker().Run(o);
  }
  // Matches the end of the source path, so a path relative to the content folder is enough. The
  // result points into r.jobs and is stale once that report is assigned again; it is null when no
  // job matches.
  static const JobResult* Job(const BakeReport& r, const std::string& file) {
    for (auto& j : r.jobs)
      if (j.source.ends_with(file)) return &j;
    return nullptr;
  }
};

constexpr const char* kHeader = "local T = require 'kit.template'\nlocal C = T.C\n";

TEST_F(DataKinds, AGoodTemplateAndSceneBakeAndReadBack) {
  Write("things/lamp.tpl.lua",
        std::string(kHeader) + R"(return T.template(T.object { "Lamp", at = { 0, 1, 0 },
  C.Camera { fieldOfView = 22 },
  T.object { "Bulb", C.ParticleSystem { rate = 3 } },
}))");
  Write("things/room.scene.lua", std::string(kHeader) + R"(return T.scene { name = "Room", buildIndex = 3,
  T.object { "Light", C.Light { shadows = false } },
})");
  auto r = Bake();
  ASSERT_EQ(r.Failed(), 0) << r.jobs[0].error << r.jobs[1].error;
  auto t = clay::ReadTemplate(Read(Out() / "things/lamp.tpl"), "lamp.tpl");
  EXPECT_EQ(t->Name(), "Lamp");
  EXPECT_NE(t->FindChild("Bulb"), nullptr);
  EXPECT_NE(Read(Out() / "things/room.scene").find("\"Room\""), std::string::npos);
}

// The catalogue holds only a recipe's name and a grade; the rest of the row has to come from the
// recipe's own file.
TEST_F(DataKinds, ACatalogueRowIsItsRecipesAndFollowsTheRecipeWhenItChanges) {
  auto recipe = [&](int price) {
    Write(
        "menu/dishes/Toast.asset.lua",
        "local D = require 'kit.dish'\nreturn D.dish { 'Toast', id = 'T1', price = " + std::to_string(price) +
            ", main = '铁板', container = '碗',\n  D.step { '切番茄', 'C01', '切' } }\n");
  };
  // What a dish is checked against: the bar settings and its step's template.
  Write("DataAssets/进度条配置.asset.lua",
        std::string(kHeader) +
            "return T.data('Pantrovia.Cook.CookProgressBarData', { ProgressBarDataList = {\n"
            "  { ID = 'C01', ColorType = '红黄绿', Time = 10 } } })\n");
  Write("做菜/步骤/dishes/切番茄.tpl.lua",
        std::string(kHeader) + "return T.template(T.object { '切番茄' })\n");
  recipe(14);
  Write("menu/catalogue.asset.lua",
        "local D = require 'kit.dish'\nreturn D.catalogue('menu.dishes', { { 'Toast', 'B' } })\n");
  // Reads the output afresh on each call, so it shows the latest bake. The row is returned by
  // value because the parsed document ends with the call.
  auto row = [&] {
    auto j = nlohmann::json::parse(Read(Out() / "menu/catalogue.asset"));
    return j["fields"]["Items"].at(0);
  };
  auto r = Bake();
  ASSERT_EQ(r.Failed(), 0) << r.jobs[0].error << r.jobs[1].error;
  auto first = row();
  EXPECT_EQ(first["ItemID"], "T1");
  EXPECT_EQ(first["ItemSailPrice"], 14);
  EXPECT_EQ(first["MainCookType"], "铁板");
  EXPECT_EQ(first["ContainerType"], "碗");
  // The recipe states neither this price nor the number below it; it gives only the selling price
  // of 14.
  EXPECT_EQ(first["ItemOriPrice"], 10) << "the grade gives what the menu card costs";
  EXPECT_EQ(first["ItemHnadNum"], 2);

  // Only the recipe's file is rewritten. A bake that compared nothing but the catalogue's own
  // source would leave 14 in the row.
  recipe(18);
  r = Bake();
  ASSERT_EQ(r.Failed(), 0);
  EXPECT_EQ(row()["ItemSailPrice"], 18) << "the catalogue is baked again when a recipe it reads changes";

  // Jam has no recipe file, so the catalogue script fails while it loads the module for that row.
  Write("menu/catalogue.asset.lua",
        "local D = require 'kit.dish'\nreturn D.catalogue('menu.dishes', { { 'Toast', 'B' }, { 'Jam', 'C' } "
        "})\n");
  r = Bake();
  const JobResult* bad = Job(r, "menu/catalogue.asset.lua");
  ASSERT_TRUE(bad);
  EXPECT_NE(bad->error.find("no module 'menu.dishes.Jam'"), std::string::npos) << bad->error;
  EXPECT_NE(bad->error.find("menu/catalogue.asset.lua"), std::string::npos)
      << "names the catalogue: " << bad->error;
}

TEST_F(DataKinds, MisspeltFieldsUnknownComponentsAndDanglingReferencesNameTheirLine) {
  struct Case {
    const char* file;
    const char* body;
    const char* mentions;
    int line;
  };
  const Case cases[] = {
      {"a/field.tpl.lua", "return T.template(T.object { 'A',\n  C.Camera { feildOfView = 22 } })",
       "feildOfView", 4},
      {"a/kind.tpl.lua", "return T.template(T.object { 'A',\n  C.Camra {} })", "unknown component 'Camra'",
       4},
      {"a/ref.tpl.lua",
       "return T.template(T.object { 'A',\n  C.SkinnedMeshRenderer { rootBone = 'Nowhere' } })", "'Nowhere'",
       4},
      {"a/enum.tpl.lua", "return T.template(T.object { 'A',\n  C.Camera { clear = 'Sky' } })", "'Sky'", 4},
  };
  // The broken files are written first and baked together, so one failure must not keep the others
  // from being reported.
  for (auto& c : cases) Write(c.file, std::string(kHeader) + c.body);
  auto r = Bake();
  for (auto& c : cases) {
    const JobResult* j = Job(r, c.file);
    ASSERT_NE(j, nullptr) << c.file;
    EXPECT_TRUE(j->failed) << c.file;
    EXPECT_NE(j->error.find(c.mentions), std::string::npos) << j->error;
    // For the first case this looks for "a/field.tpl.lua:4".
    EXPECT_NE(j->error.find(std::string(c.file) + ":" + std::to_string(c.line)), std::string::npos)
        << j->error;
    // Dropping .lua turns a/field.tpl.lua into a/field.tpl, which is the output's name; the second
    // call leaves the .tpl ending as it is.
    EXPECT_FALSE(std::filesystem::exists(
        Out() / std::filesystem::path(c.file).replace_extension("").replace_extension(".tpl")))
        << "a failed template writes nothing";
  }
}

}  // namespace
}  // namespace bake
