// Loading by project path and scene name through the load patterns, the scene-load watcher, the facade
// endpoints and the scene configuration file.
#include "framework/content/resources_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "framework/content/asset_bundle_manager_kalapi.h"
#include "framework/content/content_fixture.h"
#include "framework/content/scene_config.h"

namespace Tovaro::Orn::testing_content {
namespace {

// Sets up one text under two sources, so that its wording tells which source answered: "built in"
// from the Resources root, "from the package" from the bundle pkg. Scenes are split the same way,
// with TeaRoom in the bundle and BuiltinRoom registered in code.
class ResourcesManagerTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    clay::Resources::SetBuiltinRoot(Folder() / "builtin");
    std::filesystem::create_directories(Folder() / "builtin/western");
    ScratchFolder::Write(Folder() / "builtin/western/menu.txt", "built in");
    AddBundle(
        "pkg",
        {{"assets/yumbria/japanese/menu.txt", "from the package"},
         {"assets/yumbria/japanese/tea.scene", R"({"name": "TeaRoom", "roots": [{"name": "Kettle"}]})"}},
        false);
    // Ties the level name TeaRoom to the scene path placed in the bundle above. The tests ask for
    // the scene by this name, not by its path.
    manifest.Data.Scenes.Set("TeaRoom", {"TeaRoom", "assets/yumbria/japanese/tea.scene", false});
    // Comes after the bundle and the scene record are added and before Launch, so that both are in
    // the tables by then.
    WriteTables();
    clay::SceneManager::RegisterScene("BuiltinRoom", -1, [](clay::Scene&) { clay::Object::Create("Chair"); });
    Launch();
  }
  void TearDown() override {
    // Both patterns are static and outlive the test object. Left unreset, a pattern chosen in one
    // test would decide where the next one loads from.
    ResourcesManager::LoadPattern = std::make_shared<DefaultLoadPattern>();
    SceneResourcesManager::LoadPattern = std::make_shared<DefaultLoadPattern>();
    ContentTest::TearDown();
  }
};

TEST_F(ResourcesManagerTest, TheLoadPatternChoosesTheSource) {
  // Asks in mixed case for a path the bundle lists in lower case, and the load still has to find
  // it, although the manifest's own lookup is case-sensitive.
  auto fromPackage = ResourcesManager::Load<Note>("Assets/Yumbria/Japanese/Menu.txt");
  ASSERT_TRUE(fromPackage);
  EXPECT_EQ(fromPackage->text, "from the package");
  EXPECT_EQ(ResourcesManager::Load<Note>("Assets/Resources/western/menu.txt"), nullptr)
      << "the default pattern reads bundles only";
  ResourcesManager::LoadPattern = std::make_shared<OriginalResourcesLoadPattern>();
  // The part after Assets/Resources/ is looked up under the built-in root, so this reads
  // builtin/western/menu.txt.
  auto builtin = ResourcesManager::Load<Note>("Assets/Resources/western/menu.txt");
  ASSERT_TRUE(builtin);
  EXPECT_EQ(builtin->text, "built in");
  EXPECT_EQ(ResourcesManager::Load<Note>("Assets/Yumbria/Japanese/Menu.txt"), nullptr);
  EXPECT_TRUE(ResourcesManager::LoadResources<Note>("western/menu.txt"))
      << "a path outside the folder is whole";
}

TEST_F(ResourcesManagerTest, SceneLoadsCallBackWithTheNameInTheNewScene) {
  std::vector<std::string> calls;
  std::string sceneAtCall;
  // Records the active scene at the moment of the call, not after the loop, so a callback that
  // came before the scene switch would show up as a wrong name.
  auto callback = [&](const std::string& name) {
    calls.push_back(name);
    sceneAtCall = clay::SceneManager::ActiveScene() ? clay::SceneManager::ActiveScene()->Name() : "";
  };
  EXPECT_FALSE(SceneResourcesManager::LoadSceneAsync("BuiltinRoom", callback))
      << "with the default pattern only bundle scenes load";
  std::shared_ptr<clay::AsyncOperation> ao;
  // This overload also hands the running operation back through its first argument.
  ASSERT_TRUE(SceneResourcesManager::LoadSceneAsync(ao, "TeaRoom", callback));
  ASSERT_TRUE(ao);
  for (int i = 0; i < 10 && calls.empty(); ++i) Frames(1);
  ASSERT_EQ(calls, std::vector<std::string>{"TeaRoom"});
  EXPECT_EQ(sceneAtCall, "TeaRoom");
  // Kettle is a root in the scene's JSON, so finding it shows that the scene's content was built,
  // not only that its name became active.
  EXPECT_NE(clay::Object::Find("Kettle"), nullptr);

  SceneResourcesManager::LoadPattern = std::make_shared<OriginalResourcesLoadPattern>();
  // Without this the loop below would stop at once on the TeaRoom entry.
  calls.clear();
  ASSERT_TRUE(SceneResourcesManager::LoadSceneAsync("BuiltinRoom", callback));
  for (int i = 0; i < 10 && calls.empty(); ++i) Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"BuiltinRoom"});
  EXPECT_FALSE(SceneResourcesManager::LoadSceneAsync("Nowhere", callback));
}

TEST_F(ResourcesManagerTest, FacadeEndpointsForwardByName) {
  auto* type = clay::TypeRegistry::FindByFullName("Tovaro.Orn.AssetBundleManager.AssetBundleManagerKalapi");
  ASSERT_NE(type, nullptr);
  // Picks an endpoint by name, number of arguments and number of type parameters together, since
  // overloads share a name. LoadAsset with 1 and 1 is the form taking one path and one asset type.
  auto find = [&](const std::string& name, size_t args, int arity) -> const clay::MethodInfo* {
    for (auto& m : type->staticMethods)
      if (m.name == name && m.params.size() == args && m.genericArity == arity) return &m;
    return nullptr;
  };
  auto* ready = find("IsReady", 0, 0);
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(ready->invoke({}, {}).AsBool());
  auto* load = find("LoadAsset", 1, 1);
  ASSERT_NE(load, nullptr);
  const clay::TypeInfo* noteType = &clay::TypeOf<Note>();
  clay::Box args[] = {clay::Box("assets/yumbria/japanese/menu.txt")};
  // Type arguments go in a span of their own ahead of the boxed values; here Note stands for the
  // one type parameter.
  auto boxed = load->invoke(std::span(&noteType, 1), args);
  ASSERT_FALSE(boxed.IsNull());
  EXPECT_EQ(std::static_pointer_cast<Note>(boxed.AsObject().ptr)->text, "from the package");
  clay::Box missing[] = {clay::Box("assets/yumbria/none.txt")};
  // An asset that is not found comes back as a null box, not as an exception.
  EXPECT_TRUE(load->invoke(std::span(&noteType, 1), missing).IsNull());
  EXPECT_EQ(AssetBundleManagerKalapi::FindAllAssetBundleNameByAsset("assets/yumbria/japanese/menu.txt"),
            std::vector<std::string>{"pkg"});
}

TEST_F(ResourcesManagerTest, SceneConfigurationReadsBackAndRefusesDamage) {
  EXPECT_EQ(SceneConfig::GetSceneConfigPath("a/b"), "a/bConfig.txt");
  SceneConfig config;
  config.Data.LevelName = "TeaRoom";
  config.Data.SceneObjects.push_back(
      {"kettle", glm::vec3(1, 2.5f, 3), glm::vec3(1), glm::quat(1, 0, 0, 0), "Root"});
  // Nothing in this test makes the tea folder, so Save has to create it.
  ASSERT_TRUE(config.Save(Folder() / "tea/TeaRoomConfig.txt"));
  SceneConfig read;
  ASSERT_TRUE(read.Load(Folder() / "tea/TeaRoomConfig.txt"));
  ASSERT_EQ(read.Data.SceneObjects.size(), 1u);
  EXPECT_EQ(glm::vec3(read.Data.SceneObjects[0].Position), glm::vec3(1, 2.5f, 3));
  EXPECT_EQ(read.Data.SceneObjects[0].ParentName, "Root");
  // Position.x must be a number; text in its place refuses the whole read.
  EXPECT_FALSE(read.LoadFromString(R"({"SceneObjects": [{"Position": {"x": "far"}}]})"));
  EXPECT_EQ(read.Data.SceneObjects.size(), 1u) << "a refused text leaves the configuration";
}

}  // namespace
}  // namespace Tovaro::Orn::testing_content
