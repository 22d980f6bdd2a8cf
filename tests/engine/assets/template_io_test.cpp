#include "engine/assets/template_io.h"

#include <unistd.h>
#include <boost/describe.hpp>

#include <unistd.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "../scene/scene_fixture.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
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

// A component that instantiates a template by path when it starts, as the game's managers do.
struct Stand : Component {
  std::string Stall;
  std::vector<std::string> Spares;
};
BOOST_DESCRIBE_STRUCT(Stand, (Component), (Stall, Spares))

// A component that loads a template by a name of its code's own as it starts.
struct Crier : Component {
  void Start() override { Resources::Load<Object>("stalls/" + std::string("bell")); }
};
BOOST_DESCRIBE_STRUCT(Crier, (Component), ())
// A component that loads, as it awakes, an asset of another kind named by its field (as an animator does
// its controller), which names more in turn (as a controller does its clips).
struct Menu : Component {
  std::string Card;
  std::vector<std::string> Sides;  // a list naming one asset each (as a renderer's materials)
};
BOOST_DESCRIBE_STRUCT(Menu, (Component), (Card, Sides))
// The menus' asset: a text whose lines name more menus.
struct MenuCard {
  std::vector<std::string> lines;
};
// Two modules each with a component of the short name "Bun".
struct Bun : Component {};
BOOST_DESCRIBE_STRUCT(Bun, (Component), ())
struct OtherBun : Component {};
BOOST_DESCRIBE_STRUCT(OtherBun, (Component), ())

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
    RegisterComponent<Stand>(m, "Tests.Stand");
    RegisterComponent<Crier>(m, "Tests.Crier");
    RegisterComponent<Menu>(m, "Tests.Menu");
    RegisterComponent<Bun>(m, "Tests.Bun");
    Register<DishRow>(m, "Tests.DishRow");
    RegisterComponent<OtherBun>(TypeRegistry::Module("tests-bakery"), "Bakery.Bun");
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
           // A short name two modules share would quietly take the first one's type.
           Case{R"({"name":"A","components":[{"type":"Bun"}]})", "both Tests.Bun and Bakery.Bun"},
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

TEST_F(TemplateIo, AFullNameChoosesBetweenComponentsOfOneShortName) {
  auto t = ReadTemplate(R"({"name":"A","components":[{"type":"Bakery.Bun"}],
                           "children":[{"name":"B","components":[{"type":"Tests.Bun"}]}]})",
                        "a.tpl");
  EXPECT_TRUE(t->GetComponent<OtherBun>());
  EXPECT_TRUE(t->FindChild("B")->GetComponent<Bun>());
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
  // A loader that declines a file that is there (a picture with no device to take it) makes nothing,
  // but the asset is not missing; one with no file is.
  struct Photo {};
  std::ofstream(root / "food" / "burger.photo") << "pixels";
  Resources::RegisterLoader<Photo>(
      {".photo"}, [](std::span<const uint8_t>, const std::string&) { return std::shared_ptr<Photo>(); });
  EXPECT_FALSE(Resources::Load<Photo>("food/burger"));
  EXPECT_EQ(missing, 1) << "declined, not missing";
  EXPECT_FALSE(Resources::Load<Photo>("food/pizza"));
  EXPECT_EQ(missing, 2);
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

// A scene file on disk holds no tree while the scene is not coming in: each load reads the file again,
// so it builds what the file holds then, and a file gone bad since gives an empty scene and says why.
TEST_F(TemplateIo, AFileSceneIsReadAgainEachTimeItComesIn) {
  auto root =
      std::filesystem::temp_directory_path() / ("pantrovia-scene-again-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "docks");
  auto write = [&](const std::string& text) { std::ofstream(root / "docks" / "quay.scene") << text; };
  write(R"({"name": "Quay", "roots": [{"name": "Crane"}]})");
  ASSERT_EQ(RegisterSceneFiles(root), 1);
  write(R"({"name": "Quay", "roots": [{"name": "Net"}, {"name": "Buoy"}]})");
  ASSERT_TRUE(SceneManager::LoadScene("Quay"));
  Frames(1);
  EXPECT_EQ(Object::Find("Crane"), nullptr) << "the tree read at the start was not kept";
  EXPECT_NE(Object::Find("Net"), nullptr);
  EXPECT_NE(Object::Find("Buoy"), nullptr);
  int errors = 0;
  int id = AddLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && line.find("quay.scene") != std::string_view::npos) ++errors;
  });
  write("{\"name\": ");
  ASSERT_TRUE(SceneManager::LoadScene("Quay"));
  Frames(1);
  RemoveLogSink(id);
  EXPECT_EQ(Object::Find("Net"), nullptr);
  EXPECT_GE(errors, 1) << "the damaged file is named";
  std::filesystem::remove_all(root);
}

// A package's folder is read through its package alone: no loose copy below the built-in folder stands in
// for it, by any way of reading, and its scenes are not registered; a folder whose name merely begins
// the same is read as before, and the folder is read again once it is no longer a package's.
TEST_F(TemplateIo, APackagesFolderIsNotReadFromTheBuiltInFolder) {
  auto root =
      std::filesystem::temp_directory_path() / ("pantrovia-package-only-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "inn");
  std::filesystem::create_directories(root / "innkeeper");
  std::ofstream(root / "inn" / "lamp.tpl") << kBurger;
  std::ofstream(root / "innkeeper" / "lamp.tpl") << kBurger;
  std::ofstream(root / "inn" / "room.scene") << R"({"name": "InnRoom", "roots": [{"name": "Noren"}]})";
  std::ofstream(root / "innkeeper" / "hall.scene") << R"({"name": "Hall", "roots": [{"name": "Desk"}]})";
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  Resources::SetPackageOnlyFolders({"inn/"});
  EXPECT_TRUE(Resources::InPackageOnlyFolder("inn/lamp.tpl"));
  EXPECT_FALSE(Resources::InPackageOnlyFolder("innkeeper/lamp.tpl"));
  EXPECT_FALSE(Resources::Load<Object>("inn/lamp"));
  EXPECT_FALSE(Resources::Exists(typeid(Object), "inn/lamp"));
  EXPECT_TRUE(Resources::ReadBuiltinFile("inn/lamp.tpl").empty());
  EXPECT_TRUE(Resources::Load<Object>("innkeeper/lamp"));
  EXPECT_FALSE(Resources::ReadBuiltinFile("innkeeper/lamp.tpl").empty());
  EXPECT_EQ(RegisterSceneFiles(root), 1);
  EXPECT_FALSE(SceneManager::CanLoad("InnRoom"));
  EXPECT_TRUE(SceneManager::CanLoad("Hall"));

  Resources::SetPackageOnlyFolders({});
  EXPECT_TRUE(Resources::Load<Object>("inn/lamp"));
  Resources::Reset();
  std::filesystem::remove_all(root);
}

// A load held behind a loading screen reads its scene ahead: the roots, then the templates its components
// name (and those they name), so the frame that lets it in and the first Starts find them in memory; a
// few frames after the build it lets go of what no component took. Content that cannot be read is
// reported once, by the build, as a load without reading ahead reports it.
TEST_F(TemplateIo, AHeldLoadReadsItsSceneAndTheTemplatesItNamesAhead) {
  auto root = std::filesystem::temp_directory_path() / ("pantrovia-read-ahead-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "stalls");
  auto write = [&](const char* name, const std::string& text) { std::ofstream(root / name) << text; };
  write("stalls/fish.tpl",
        R"({"name": "Fish", "components": [{"type": "Tests.Stand", "fields": {"Stall": "stalls/ice"}}]})");
  write("stalls/ice.tpl", R"({"name": "Ice"})");
  write("stalls/bread.tpl", R"({"name": "Bread"})");
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  ASSERT_EQ(
      RegisterSceneJson(R"({"name": "Market", "roots": [{"name": "Gate"}, {"name": "Row", "components": [
      {"type": "Tests.Stand", "fields": {"Stall": "stalls/fish", "Spares": ["stalls/bread", "no such stall", ""]}}]}]})",
                        "market.scene"),
      "Market");
  auto op = SceneManager::LoadSceneAsync("Market");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  for (int i = 0; i < 20 && op->Progress() < 0.9f; ++i) Frames(1);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(Object::Find("Row"), nullptr) << "not built before activation";
  // What was read ahead is in memory: the files can go.
  std::filesystem::remove_all(root / "stalls");
  int missing = 0;
  auto id = Resources::Missing().Add([&](const std::string&) { ++missing; });
  for (const char* path : {"stalls/fish", "stalls/ice", "stalls/bread"})
    EXPECT_TRUE(Resources::Load<Object>(path)) << path << " read ahead";
  EXPECT_EQ(missing, 0);
  op->allowSceneActivation = true;
  Frames(1);
  ASSERT_TRUE(op->IsDone());
  EXPECT_NE(Object::Find("Gate"), nullptr);
  ASSERT_NE(Object::Find("Row"), nullptr);
  EXPECT_EQ(Object::Find("Row")->GetComponent<Stand>()->Stall, "stalls/fish");
  EXPECT_TRUE(Resources::Load<Object>("stalls/fish")) << "still there for the first Starts";
  Frames(60);
  EXPECT_FALSE(Resources::Load<Object>("stalls/bread")) << "let go once the scene has started";
  EXPECT_EQ(Faults::Count(), 0);
  Resources::Missing().Remove(id);

  // A root that cannot be read: the build reports it once, and the scene still comes in.
  ASSERT_EQ(
      RegisterSceneJson(
          R"({"name": "Broken", "roots": [{"name": "Sign", "components": [{"type": "Tests.Nothing"}]}]})",
          "broken.scene"),
      "Broken");
  auto broken = SceneManager::LoadSceneAsync("Broken");
  Frames(3);
  EXPECT_TRUE(broken->IsDone());
  EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Broken");
  EXPECT_EQ(Faults::Count(), 1);
  Resources::Reset();
  std::filesystem::remove_all(root);
}

// A scene read ahead without a load (the splash reads the first scenes so): a step a frame while it is
// held, its templates among those drawn ahead, nothing built; let go of, what it read goes and its
// templates are no longer listed.
TEST_F(TemplateIo, ASceneReadAheadOnlyIsReadWhileHeldAndNeverBuilt) {
  auto root = std::filesystem::temp_directory_path() / ("pantrovia-ahead-only-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "stalls");
  std::ofstream(root / "stalls/fish.tpl") << R"({"name": "Fish"})";
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  ASSERT_EQ(RegisterSceneJson(R"({"name": "Pier", "roots": [{"name": "Boat"}, {"name": "Row", "components": [
      {"type": "Tests.Stand", "fields": {"Stall": "stalls/fish"}}]}]})",
                              "pier.scene"),
            "Pier");
  EXPECT_FALSE(SceneManager::ReadAheadOnly("No such scene"));
  auto names = [] {
    std::vector<std::string> out;
    for (const Object* t : SceneManager::TemplatesReadAhead()) out.push_back(t->Name());
    return out;
  };
  auto reading = SceneManager::ReadAheadOnly("Pier");
  ASSERT_TRUE(reading);
  EXPECT_TRUE(names().empty()) << "nothing read before the frame's end";
  Frames(1);
  EXPECT_EQ(names(), std::vector<std::string>{"Boat"}) << "one root a frame";
  Frames(5);
  EXPECT_EQ(names(), (std::vector<std::string>{"Boat", "Row", "Fish"}));
  EXPECT_FLOAT_EQ(reading->Progress(), 1.f);
  EXPECT_EQ(Object::Find("Boat"), nullptr) << "never built";
  EXPECT_EQ(SceneManager::GetSceneByName("Pier"), nullptr);
  reading.reset();
  Frames(1);
  EXPECT_TRUE(names().empty());
  std::filesystem::remove_all(root / "stalls");
  EXPECT_FALSE(Resources::Load<Object>("stalls/fish")) << "what it read went with it";
  EXPECT_EQ(Faults::Count(), 0);
  Resources::Reset();
  std::filesystem::remove_all(root);
}

// Templates a scene's code instantiates by name long after it came in: its ReadAhead names them, so they
// are read behind the loading screen and kept while the scene lives, long past the read-ahead's own hold.
TEST_F(TemplateIo, AReadAheadKeepsWhatItNamesWhileTheSceneLives) {
  auto root = std::filesystem::temp_directory_path() / ("pantrovia-keep-ahead-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "guests");
  std::ofstream(root / "guests/bear.tpl") << R"({"name": "Bear"})";
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  ASSERT_EQ(RegisterSceneJson(R"({"name": "Diner", "roots": [{"name": "ReadAhead", "components": [
      {"type": "Clay.ReadAhead", "fields": {"assets": ["guests/bear", "guests/nobody"]}}]}]})",
                              "diner.scene"),
            "Diner");
  int read = 0, missing = 0;
  auto readId = Resources::Read().Add([&](std::type_index, const std::string&) { ++read; });
  auto missingId = Resources::Missing().Add([&](const std::string&) { ++missing; });
  auto op = SceneManager::LoadSceneAsync("Diner");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  for (int i = 0; i < 20 && op->Progress() < 0.9f; ++i) Frames(1);
  EXPECT_EQ(read, 1) << "the bear, behind the loading screen";
  op->allowSceneActivation = true;
  Frames(600);
  Resources::UnloadUnusedAssets();
  std::filesystem::remove_all(root / "guests");
  EXPECT_TRUE(Resources::Load<Object>("guests/bear")) << "kept all along";
  EXPECT_EQ(read, 1);
  EXPECT_EQ(missing, 0) << "a name that is no template is passed by";
  Resources::Read().Remove(readId);
  Resources::Missing().Remove(missingId);
  Resources::Reset();
  std::filesystem::remove_all(root);
}

// What the components of a template a ReadAhead names load by registered fields as they awake (a guest's
// controller, and the clips the controller names) is read behind the loading screen too, and kept.
TEST_F(TemplateIo, AReadAheadAlsoKeepsWhatItsTemplatesComponentsName) {
  auto root =
      std::filesystem::temp_directory_path() / ("pantrovia-named-ahead-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "guests");
  std::filesystem::create_directories(root / "menus");
  std::ofstream(root / "guests/bear.tpl")
      << R"({"name": "Bear", "children": [{"name": "Paw", "components": [{"type": "Tests.Menu", "fields": {"Card": "menus/bear", "Sides": ["menus/salt", "menus/none", ""]}}]}]})";
  std::ofstream(root / "menus/bear.card") << "menus/honey\nmenus/nothing\n";
  std::ofstream(root / "menus/honey.card") << "";
  std::ofstream(root / "menus/salt.card") << "";
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  Resources::RegisterLoader<MenuCard>({".card"}, [](std::span<const uint8_t> bytes, const std::string&) {
    auto card = std::make_shared<MenuCard>();
    std::string text(bytes.begin(), bytes.end());
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      card->lines.push_back(text.substr(at, end - at));
    return card;
  });
  RegisterNamedAssetField("Tests.Menu", "Card", typeid(MenuCard), [](const void* asset) {
    std::vector<NamedAsset> named;
    for (auto& line : static_cast<const MenuCard*>(asset)->lines) named.push_back({typeid(MenuCard), line});
    return named;
  });
  RegisterNamedAssetField("Tests.Menu", "Sides", typeid(MenuCard));
  ASSERT_EQ(RegisterSceneJson(R"({"name": "Diner", "roots": [{"name": "ReadAhead", "components": [
      {"type": "Clay.ReadAhead", "fields": {"assets": ["guests/bear"]}}]}]})",
                              "diner.scene"),
            "Diner");
  std::vector<std::string> read;
  int missing = 0;
  auto readId =
      Resources::Read().Add([&](std::type_index, const std::string& path) { read.push_back(path); });
  auto missingId = Resources::Missing().Add([&](const std::string&) { ++missing; });
  auto op = SceneManager::LoadSceneAsync("Diner");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  for (int i = 0; i < 20 && op->Progress() < 0.9f; ++i) Frames(1);
  EXPECT_EQ(read, (std::vector<std::string>{"guests/bear", "menus/bear", "menus/salt", "menus/honey"}))
      << "all behind the loading screen";
  op->allowSceneActivation = true;
  Frames(600);
  Resources::UnloadUnusedAssets();
  std::filesystem::remove_all(root);
  EXPECT_TRUE(Resources::Load<MenuCard>("menus/honey")) << "kept with the template all along";
  EXPECT_TRUE(Resources::Load<MenuCard>("menus/salt"));
  EXPECT_EQ(read.size(), 4u);
  EXPECT_EQ(missing, 0) << "a name that is no asset is passed by";
  Resources::Read().Remove(readId);
  Resources::Missing().Remove(missingId);
  Resources::Reset();
}

// What a scene's code read from files as it came in (a template named nowhere in its fields) is read ahead
// the next time the scene is loaded behind a loading screen.
TEST_F(TemplateIo, ASceneReadsAheadWhatItsStartsReadLastTime) {
  auto root = std::filesystem::temp_directory_path() / ("pantrovia-learned-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "stalls");
  std::ofstream(root / "stalls" / "bell.tpl") << R"({"name": "Bell"})";
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  ASSERT_EQ(
      RegisterSceneJson(
          R"({"name": "Square", "roots": [{"name": "Crier", "components": [{"type": "Tests.Crier"}]}]})",
          "square.scene"),
      "Square");
  ASSERT_TRUE(RegisterSceneJson(R"({"name": "Lane", "roots": []})", "lane.scene").size());
  auto visit = [&](const char* scene, bool removeFirst) {
    auto op = SceneManager::LoadSceneAsync(scene);
    op->allowSceneActivation = false;
    for (int i = 0; i < 20 && op->Progress() < 0.9f; ++i) Frames(1);
    if (removeFirst) std::filesystem::remove(root / "stalls" / "bell.tpl");
    op->allowSceneActivation = true;
    Frames(61);
  };
  visit("Square", false);  // the crier reads the bell as it starts
  visit("Lane", false);
  Resources::UnloadUnusedAssets();  // as the game does when a scene has loaded: the bell goes
  EXPECT_EQ(Faults::Count(), 0);
  int missing = 0;
  auto id = Resources::Missing().Add([&](const std::string&) { ++missing; });
  visit("Square", true);  // read ahead before the file goes
  EXPECT_EQ(missing, 0) << "the bell was read ahead";
  Resources::Missing().Remove(id);
  Resources::Reset();
  std::filesystem::remove_all(root);
}

// What a scene's code loads by a name it picks from the game's state (the player's chef, by the save) is
// read ahead behind the loading screen by the reads the code adds for the scene, after the scene's own and
// a read a step, and held through the sweep before the build until a while after it; a read that throws
// is reported and passed by.
TEST_F(TemplateIo, AScenesReadsByCodeAreReadBehindTheLoadingScreenAndHeldUntilItStarts) {
  auto root = std::filesystem::temp_directory_path() / ("pantrovia-by-code-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "stalls");
  for (const char* stall : {"bell", "drum"})
    std::ofstream(root / "stalls" / (std::string(stall) + ".tpl"))
        << fmt::format(R"({{"name": "{}"}})", stall);
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  ASSERT_EQ(
      RegisterSceneJson(
          R"({"name": "Kiosk", "roots": [{"name": "Gate"}, {"name": "Crier", "components": [{"type": "Tests.Crier"}]}]})",
          "kiosk.scene"),
      "Kiosk");
  std::string chosen = "drum";
  int calls = 0;
  SceneManager::ReadAheadByCode("Kiosk", "the stall", [&] {
    ++calls;
    return std::vector<std::shared_ptr<void>>{Resources::Load<Object>("stalls/" + chosen)};
  });
  SceneManager::ReadAheadByCode("Kiosk", "the broken stall", []() -> std::vector<std::shared_ptr<void>> {
    throw std::runtime_error("no such stall");
  });
  // Added again under the same name, the read replaces the one before: the crier's bell.
  SceneManager::ReadAheadByCode("Kiosk", "the stall", [&] {
    ++calls;
    return std::vector<std::shared_ptr<void>>{Resources::Load<Object>("stalls/bell")};
  });
  std::vector<std::string> read;
  auto id = Resources::Read().Add([&](std::type_index, const std::string& path) { read.push_back(path); });
  auto op = SceneManager::LoadSceneAsync("Kiosk");
  op->allowSceneActivation = false;
  int frames = 0;
  for (; frames < 20 && op->Progress() < 0.9f; ++frames) Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_GE(frames, 4) << "the two roots, then the two reads, a step each";
  EXPECT_EQ(read, std::vector<std::string>{"stalls/bell"});
  EXPECT_EQ(Faults::Count(), 1) << "the broken read is reported";
  Resources::UnloadUnusedAssets();  // as the loading screen sweeps before it lets the scene in
  read.clear();
  op->allowSceneActivation = true;
  Frames(2);
  ASSERT_TRUE(op->IsDone());
  EXPECT_TRUE(read.empty()) << "the crier's bell was in memory as it started";
  Frames(60);
  Resources::UnloadUnusedAssets();
  bool kept = false;
  for (auto& asset : Resources::CachedAssets()) kept = kept || asset.path == "stalls/bell";
  EXPECT_FALSE(kept) << "let go once the scene has started";
  EXPECT_EQ(calls, 1);
  Resources::Read().Remove(id);
  SceneManager::ReadAheadByCode("Kiosk", "the stall", {});
  SceneManager::ReadAheadByCode("Kiosk", "the broken stall", {});
  Resources::Reset();
  std::filesystem::remove_all(root);
}

// A scene left within a second of coming in (a child tapping straight through the map) lets go of what it
// read ahead as it goes, so that is not kept beside the next scene's, and does not take what the next scene
// reads behind the loading screen for its own.
TEST_F(TemplateIo, ASceneLeftSoonKeepsNothingAndLearnsNothingOfTheNext) {
  auto root = std::filesystem::temp_directory_path() / ("pantrovia-left-soon-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "stalls");
  std::ofstream(root / "stalls/fish.tpl") << R"({"name": "Fish"})";
  std::ofstream(root / "stalls/ice.tpl") << R"({"name": "Ice"})";
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  RegisterTemplateLoader();
  auto scene = [](const char* name, const char* stall) {
    return fmt::format(R"({{"name": "{}", "roots": [{{"name": "Row", "components": [
        {{"type": "Tests.Stand", "fields": {{"Stall": "{}"}}}}]}}]}})",
                       name, stall);
  };
  ASSERT_EQ(RegisterSceneJson(scene("Square", "stalls/fish"), "square.scene"), "Square");
  ASSERT_EQ(RegisterSceneJson(scene("Lane", "stalls/ice"), "lane.scene"), "Lane");
  ASSERT_EQ(RegisterSceneJson(R"({"name": "Hall", "roots": []})", "hall.scene"), "Hall");
  std::vector<std::string> read;
  auto id = Resources::Read().Add([&](std::type_index, const std::string& path) { read.push_back(path); });
  auto visit = [&](const char* name) {
    auto op = SceneManager::LoadSceneAsync(name);
    for (int i = 0; i < 20 && !op->IsDone(); ++i) Frames(1);
    ASSERT_TRUE(op->IsDone()) << name;
  };
  auto cached = [](const std::string& path) {
    for (auto& asset : Resources::CachedAssets())
      if (asset.path == path) return true;
    return false;
  };
  visit("Square");
  Frames(2);
  // The hall stands between the two, as the loading screen does.
  SceneManager::LoadScene("Hall");
  Frames(1);
  Resources::UnloadUnusedAssets();
  EXPECT_FALSE(cached("stalls/fish")) << "the square's read-ahead went with the square";
  visit("Lane");
  Frames(61);
  SceneManager::LoadScene("Hall");
  Frames(1);
  Resources::UnloadUnusedAssets();
  EXPECT_FALSE(cached("stalls/ice"));
  read.clear();
  visit("Square");
  EXPECT_EQ(read, std::vector<std::string>{"stalls/fish"}) << "the lane's ice is not the square's to read";
  Resources::Read().Remove(id);
  Resources::Reset();
  std::filesystem::remove_all(root);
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

// An opened bundle reads each asset from its file when asked: a new download renamed over the file leaves
// it reading the file it opened, and a file cut short under it gives an empty read and a logged error, not
// a crash or another asset's bytes.
TEST(BundleFile, AnOpenBundleReadsItsOwnFileAsAsked) {
  auto file = std::filesystem::temp_directory_path() /
              ("pantrovia-test-open-" + std::to_string(::getpid()) + ".bundle");
  WriteBundle(file, {{"a.ogg", {1, 2, 3}}, {"b.ogg", std::vector<uint8_t>(5000, 7)}});
  auto b = Bundle::Open(file, "sounds");
  EXPECT_EQ(b->Name(), "sounds");
  WriteBundle(file, {{"a.ogg", {9, 9, 9}}, {"b.ogg", {9}}});
  EXPECT_EQ(b->Read("a.ogg"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(b->Read("b.ogg"), std::vector<uint8_t>(5000, 7));
  EXPECT_TRUE(b->Read("c.ogg").empty());

  WriteBundle(file, {{"a.ogg", {1, 2, 3}}, {"b.ogg", std::vector<uint8_t>(5000, 7)}});
  auto cut = Bundle::Open(file);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 100);
  EXPECT_EQ(cut->Read("a.ogg"), (std::vector<uint8_t>{1, 2, 3})) << "what the file still holds reads";
  EXPECT_TRUE(cut->Contains("b.ogg"));
  EXPECT_TRUE(cut->Read("b.ogg").empty());
  EXPECT_THROW(Bundle::Open(file), std::runtime_error) << "opened again, the cut file is refused";
  std::filesystem::remove(file);
}

}  // namespace
