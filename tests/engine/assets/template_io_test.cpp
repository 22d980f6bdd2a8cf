#include "engine/assets/template_io.h"

#include <unistd.h>
#include <boost/describe.hpp>

#include <filesystem>
#include <fstream>

#include "../scene/scene_fixture.h"
#include "engine/assets/bundle.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

using namespace clay;

namespace {

enum class Doneness { 生, 熟, 焦 };
BOOST_DESCRIBE_ENUM(Doneness, 生, 熟, 焦)

struct Patty : Component {
  int Pieces = 1;
  Doneness State = Doneness::生;
  Ref<Object> Lid;
  std::vector<Ref<Patty>> Neighbours;
};
BOOST_DESCRIBE_STRUCT(Patty, (Component), (Pieces, State, Lid, Neighbours))

struct DishRow {
  std::string Name;
  float Price = 0;
};
BOOST_DESCRIBE_STRUCT(DishRow, (), (Name, Price))

class TemplateIo : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto& m = TypeRegistry::Module("tests");
    RegisterEnum<Doneness>(m, "Tests.Doneness");
    RegisterComponent<Patty>(m, "Tests.Patty");
    Register<DishRow>(m, "Tests.DishRow");
  }
};

constexpr const char* kBurger = R"({
  "name": "Burger", "transform": {"position": [0, 0.1, 0], "rotation": [0, 90, 0]},
  "components": [{"type": "Tests.Patty", "fields": {"Pieces": 3, "State": "熟", "Lid": "Top", "Neighbours": ["Top"]}}],
  "children": [{"name": "Top", "active": false, "components": [{"type": "Patty", "fields": {"State": "焦"}}]}]
})";

TEST_F(TemplateIo, ReadsFieldsReferencesAndActiveFlags) {
  auto t = ReadTemplate(kBurger, "burger.tpl");
  auto* p = t->GetComponent<Patty>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Pieces, 3);
  EXPECT_EQ(p->State, Doneness::熟);
  Object* top = t->FindChild("Top");
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->ActiveSelf());
  EXPECT_EQ(p->Lid.Get(), top);
  ASSERT_EQ(p->Neighbours.size(), 1u);
  EXPECT_EQ(p->Neighbours[0].Get(), top->GetComponent<Patty>());
  EXPECT_NEAR(t->GetTransform().LocalEulerAngles().y, 90, 1e-3);

  // A clone of it is live, and its inner reference points into the clone.
  Object* live = Object::Instantiate(*t);
  EXPECT_EQ(live->GetComponent<Patty>()->Lid.Get(), live->FindChild("Top"));
}

TEST_F(TemplateIo, BadContentNamesTheFileTheObjectAndTheField) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  for (auto [json, mentions] : {
           Case{R"({"name":"A","components":[{"type":"Tests.Pattty"}]})", "unknown component 'Tests.Pattty'"},
           Case{R"({"name":"A","components":[{"type":"Tests.Patty","fields":{"Peices":2}}]})",
                "Patty.Peices"},
           Case{R"({"name":"A","components":[{"type":"Tests.Patty","fields":{"State":"raw"}}]})", "'raw'"},
           Case{R"({"name":"A","components":[{"type":"Tests.Patty","fields":{"Lid":"Nowhere"}}]})",
                "'Nowhere'"},
           Case{R"({"name":"A","components":[{"type":"Tests.Patty","fields":{"Pieces":"many"}}]})", "Pieces"},
           Case{R"({"name":"A",)", "not valid JSON"},
       }) {
    try {
      ReadTemplate(json, "content/kitchen/a.tpl");
      ADD_FAILURE() << "accepted: " << json;
    } catch (const std::runtime_error& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("content/kitchen/a.tpl"), std::string::npos) << what;
      EXPECT_NE(what.find(mentions), std::string::npos) << what;
    }
  }
}

TEST_F(TemplateIo, WrittenTemplateReadsBackTheSame) {
  auto t = ReadTemplate(kBurger, "burger.tpl");
  std::string once = WriteTemplate(*t);
  auto again = ReadTemplate(once, "again.tpl");
  EXPECT_EQ(WriteTemplate(*again), once);
}

TEST_F(TemplateIo, DataAssetsAndTemplatesLoadByPathAndAreShared) {
  auto root =
      std::filesystem::temp_directory_path() / ("pantrovia-resources-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "food");
  std::ofstream(root / "food" / "burger.asset")
      << R"({"type":"Tests.DishRow","fields":{"Name":"汉堡薯条","Price":7.5}})";
  std::ofstream(root / "food" / "burger.tpl") << kBurger;
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterDataAssetType<DishRow>();
  RegisterTemplateLoader();
  int missing = 0;
  auto id = Resources::Missing().Add([&](const std::string&) { ++missing; });
  auto row = Resources::Load<DishRow>("food/burger");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Name, "汉堡薯条");
  EXPECT_EQ(Resources::Load<DishRow>("food/burger"), row) << "a second load shares the first";
  EXPECT_TRUE(Resources::Load<Object>("food/burger"));
  EXPECT_FALSE(Resources::Load<DishRow>("food/pizza"));
  EXPECT_EQ(missing, 1);
  Resources::Missing().Remove(id);
  Resources::Reset();
}

// A scene file's text from a bundle registers like a file on disk; text that is no scene file registers
// nothing and says why.
TEST_F(TemplateIo, SceneTextRegistersUnderItsName) {
  EXPECT_EQ(RegisterSceneJson(R"({"name": "TeaRoom", "roots": [{"name": "Kettle"}]})", "pkg:tea.scene"),
            "TeaRoom");
  EXPECT_EQ(RegisterSceneJson(R"({"roots": []})", "pkg:scenes/garden.scene"), "garden")
      << "named by its file";
  for (std::string_view bad : {"", "[1, 2]", "{\"name\": "})
    EXPECT_EQ(RegisterSceneJson(bad, "pkg:bad.scene"), "") << bad;
  ASSERT_TRUE(SceneManager::LoadScene("TeaRoom"));
  Frames(1);
  EXPECT_NE(Object::Find("Kettle"), nullptr);
}

TEST(BundleFile, CutOrDamagedBundlesAreErrors) {
  auto file =
      std::filesystem::temp_directory_path() / ("pantrovia-test-" + std::to_string(::getpid()) + ".bundle");
  WriteBundle(file, {{"Voice/V01001.ogg", {1, 2, 3}}, {"bgm/a.ogg", {4, 5}}});
  auto b = Bundle::Open(file);
  EXPECT_TRUE(b->Contains("voice/v01001.ogg"));
  EXPECT_EQ(b->Read("VOICE/v01001.OGG").size(), 3u);
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Every cut of the file, from nothing to one byte short, is refused.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    EXPECT_THROW(Bundle::FromBytes("cut", part), std::runtime_error) << "cut at " << cut;
  }
  EXPECT_NO_THROW(Bundle::FromBytes("whole", bytes));
}

}  // namespace
