// Build scene 0 lets build scene 1 in only when the load is prepared, start-up is done (or configured
// manual) and the phone's splash has ended, in whatever order those come.
#include "engine/scene/component_registry.h"
#include "framework/core/console_capture.h"
#include "product/native_fixture.h"
#include "product/startup/kq_init_scene.h"
#include "product/startup/kq_product_initializer.h"

namespace Tovaro::Product::Testing {
namespace {

using clay::SceneManager;

/// A start-up task a test holds open.
struct HeldLaunch : Orn::IAppAsyncInitializer {
  static inline bool done = true;
  bool Done() const override { return done; }
  void Initialize() override {}
};

class StartupTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    clay::Register<HeldLaunch>(clay::TypeRegistry::Module("product-tests"), "Tests.HeldLaunch")
        .Interface<Orn::IAppAsyncInitializer>();
    HeldLaunch::done = true;
    SceneManager::ResetRegistry();
    SceneManager::RegisterScene(
        "Boot", 0, [](clay::Scene&) { clay::Object::Create("Init")->AddComponent<KQInitScene>(); });
    SceneManager::RegisterScene("Next", 1, [](clay::Scene&) { clay::Object::Create("NextRoot"); });
  }
  void TearDown() override {
    HeldLaunch::done = true;
    SceneManager::ResetRegistry();
    ProductTest::TearDown();
  }
  std::string Active() { return SceneManager::ActiveScene() ? SceneManager::ActiveScene()->Name() : ""; }
  KQInitScene* Init() { return clay::Object::FindObjectOfType<KQInitScene>(); }
  /// Loads build scene 0 and runs frames until scene 1 is active, at most `limit`; the frames it took.
  int FramesToNext(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (Active() == "Next") return i;
    }
    return -1;
  }
  ConsoleCapture console;
};

TEST_F(StartupTest, SceneOneWaitsForTheSplashEndThenActivates) {
  SceneManager::LoadScene(0);
  Frames(30);
  EXPECT_EQ(Active(), "Boot") << "no END_SPLASH yet";
  ASSERT_EQ(phone->Of("startSplash").size(), 1u);
  ASSERT_NE(Init(), nullptr);
  Init()->EndInitScene();
  EXPECT_EQ(FramesToNext(3), 1) << "the next frame lets it in and loads it at its end";
  // The prepared state is announced once, not every frame it waited.
  int prepared = 0;
  for (auto& [level, text] : console.lines) prepared += text == "Scene Preparation Complete";
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(console.Contains("AppInitalizer is Completed, Changing to Next Scene"));
}

TEST_F(StartupTest, AnEarlySplashEndIsRemembered) {
  SceneManager::LoadScene(0);
  Frames(1);  // scene 0 is loaded and awake; its load of scene 1 has not started yet
  ASSERT_NE(Init(), nullptr);
  ASSERT_EQ(Init()->asyncOp, nullptr);
  Init()->EndInitScene();
  EXPECT_GT(FramesToNext(10), 0) << "the end came before the load and was lost";
}

TEST_F(StartupTest, WithoutANativeLayerThereIsNoSplashToWaitFor) {
  NativePlatform::Set(nullptr);
  SceneManager::LoadScene(0);
  EXPECT_GT(FramesToNext(10), 0);
}

TEST_F(StartupTest, StartUpMustFinishUnlessConfiguredManual) {
  for (bool manual : {false, true}) {
    SCOPED_TRACE(manual ? "manual" : "waits");
    clay::Engine::Reset();
    Orn::AppInitializer::Reset();
    WriteConfig(manual ? "[app]\nmanual_initialize = true\n" : "[app]\n");
    HeldLaunch::done = false;
    SceneManager::LoadScene(0);
    Frames(2);
    Init()->EndInitScene();
    Frames(10);
    EXPECT_EQ(Active() == "Next", manual);
    HeldLaunch::done = true;
    EXPECT_GT(FramesToNext(10), manual ? -2 : 0);
  }
}

TEST_F(StartupTest, TheProductInitializerRunsFirstAndBuildsTheRoot) {
  SceneManager::LoadScene(0);
  Frames(1);
  std::vector<std::string> order;
  for (auto& [level, text] : console.lines)
    if (text.starts_with("项目初始化Initializer: ") && text.find("消耗") == std::string::npos)
      order.push_back(text);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "项目初始化Initializer: KQProductIntializerInternal");
  for (const char* child : {"AndroidEscape", "NativePluginEventHandler", "CrashReporter"}) {
    auto* o = clay::Object::Find(std::string("[KQProductGlobal]/") + child);
    EXPECT_NE(o, nullptr) << child;
  }
  Init()->EndInitScene();
  FramesToNext(5);
  EXPECT_NE(clay::Object::Find("[KQProductGlobal]/NativePluginEventHandler"), nullptr) << "the root is kept";
}

}  // namespace
}  // namespace Tovaro::Product::Testing
