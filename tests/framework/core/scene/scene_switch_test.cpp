#include <gtest/gtest.h>

#include "engine/assets/app_folders.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/console_capture.h"
#include "framework/core/scene/orn_loading.h"
#include "framework/core/scene/orn_scene_loader.h"
#include "framework/core/scene/orn_window.h"
#include "framework/core/scene/window_system.h"
#include "framework/core/scratch_folder.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

using clay::Object;
using clay::SceneManager;

class SceneSwitchTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterCoreTypes();
    OrnSceneLoader::Reset();
    clay::AppFolders::SetStreamingAssetsPath(assets.Path().string());
    ScratchFolder::Write(assets / "orn.cfg", "[app]\n");
    OrnCfg::Reload();
    SceneManager::ResetRegistry();
    SceneManager::RegisterScene(OrnSceneLoader::LOADING_SCENE_NAME, -1,
                                [](clay::Scene&) { Object::Create("Loader")->AddComponent<OrnLoading>(); });
    for (const char* name : {"loading", "spinner", "Kitchen", "Dining"})
      SceneManager::RegisterScene(name, -1,
                                  [name](clay::Scene&) { Object::Create(std::string(name) + "Root"); });
  }
  void TearDown() override {
    OrnSceneLoader::Reset();
    SceneTest::TearDown();
    OrnCfg::Reload();
  }
  static std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (auto* s : SceneManager::LoadedScenes()) names.push_back(s->Name());
    return names;
  }
  ScratchFolder assets;
  ConsoleCapture console;
};

TEST_F(SceneSwitchTest, SwitchGoesThroughTheLoadingScenesToTheNextOne) {
  OrnSceneLoader::LoadScene("Kitchen");
  EXPECT_TRUE(OrnSceneLoader::IsLoading());
  EXPECT_EQ(OrnSceneLoader::LoadingSceneName(), "loading") << "nothing configured";
  Frames(2);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"orn-loading", "loading"}));
  Frames(10);
  EXPECT_EQ(Loaded(), std::vector<std::string>{"Kitchen"});
  EXPECT_FALSE(OrnSceneLoader::IsLoading());
  EXPECT_EQ(OrnSceneLoader::LoadingSceneName(), "");
  EXPECT_EQ(OrnSceneLoader::NextSceneName(), "Kitchen");
  EXPECT_TRUE(console.At(clay::LogLevel::Error).empty());
}

TEST_F(SceneSwitchTest, LoadingSceneComesFromTheCallOrTheConfiguration) {
  ScratchFolder::Write(assets / "orn.cfg", "[app]\nloading_scene_name = spinner\n");
  OrnCfg::Reload();
  OrnSceneLoader::LoadScene("Kitchen");
  EXPECT_EQ(OrnSceneLoader::LoadingSceneName(), "spinner");
  Frames(2);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"orn-loading", "spinner"}));
  Frames(10);
  OrnSceneLoader::LoadScene("Dining", "loading");
  EXPECT_EQ(OrnSceneLoader::LoadingSceneName(), "loading");
}

TEST_F(SceneSwitchTest, ASecondRequestDuringASwitchIsLoggedAndWins) {
  OrnSceneLoader::LoadScene("Kitchen");
  OrnSceneLoader::LoadScene("Dining");
  auto errors = console.At(clay::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("当前正在加载:Kitchen,即将覆盖为:Dining"), std::string::npos) << errors[0];
  Frames(12);
  EXPECT_EQ(Loaded(), std::vector<std::string>{"Dining"});
}

TEST_F(SceneSwitchTest, EmptyNextSceneStaysInTheLoadingScenes) {
  OrnSceneLoader::LoadScene("");
  Frames(5);
  EXPECT_TRUE(OrnSceneLoader::IsLoading());
  EXPECT_TRUE(console.Contains("下个场景名为空, 无法加载."));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"orn-loading", "loading"}));
}

struct Panel : OrnWindow {};

/// A window whose close animation ends when the test says so.
struct SlowPanel : OrnWindow {
  std::function<void()> pending;
  void PlayCloseAnimation(std::function<void()> complete) override { pending = std::move(complete); }
};

class WindowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    WindowSystem::Reset();
  }
  template <typename W = Panel>
  static W* MakeWindow(const char* name) {
    auto* o = Object::Create(name);
    o->SetActive(false);
    return o->AddComponent<W>();
  }
  ConsoleCapture console;
};

TEST_F(WindowTest, BaseAnimationsRaiseEachPairBeforeReturning) {
  Panel* w = MakeWindow("Shop");
  std::string events;
  w->OnOpen.Add([&](OrnWindow&, CancelableEventArgs&) { events += "open "; });
  w->OnOpenComplete.Add([&](OrnWindow&) { events += "opened "; });
  w->OnClose.Add([&](OrnWindow&, CancelableEventArgs&) { events += "close "; });
  w->OnCloseComplete.Add(
      [&](OrnWindow& win) { events += win.GetObject().ActiveSelf() ? "closed " : "late "; });
  w->Open();
  EXPECT_TRUE(w->IsOpen());
  EXPECT_TRUE(w->GetObject().ActiveSelf());
  w->Open();
  w->Close();
  w->Close();
  EXPECT_EQ(events, "open opened close closed ");
  EXPECT_FALSE(w->GetObject().ActiveSelf());
}

TEST_F(WindowTest, CanceledOpenOrCloseChangesNothing) {
  Panel* w = MakeWindow("Shop");
  bool cancel = true, completed = false;
  w->OnOpen.Add([&](OrnWindow&, CancelableEventArgs& e) { e.Canceled = cancel; });
  w->OnOpenComplete.Add([&](OrnWindow&) { completed = true; });
  w->Open();
  EXPECT_FALSE(w->IsOpen());
  EXPECT_FALSE(w->GetObject().ActiveSelf());
  EXPECT_FALSE(completed);
  cancel = false;
  w->Open();
  w->OnClose.Add([&](OrnWindow&, CancelableEventArgs& e) { e.Canceled = true; });
  w->Close();
  EXPECT_TRUE(w->IsOpen());
  EXPECT_TRUE(w->GetObject().ActiveSelf());
}

TEST_F(WindowTest, ClosingAnimationDeactivatesOnlyWhenItEnds) {
  auto* w = MakeWindow<SlowPanel>("Slow");
  w->Open();
  w->Close();
  EXPECT_FALSE(w->IsOpen()) << "IsOpen changes at the start of the transition";
  EXPECT_TRUE(w->GetObject().ActiveSelf());
  w->pending();
  EXPECT_FALSE(w->GetObject().ActiveSelf());
}

TEST_F(WindowTest, StackMovesRepeatsToTheTopAndClosesAllFromTheTop) {
  auto& ws = WindowSystem::Ins();
  EXPECT_EQ(ws.TopWindow(), nullptr);
  Panel *a = MakeWindow("A"), *b = MakeWindow("B");
  a->Open();
  b->Open();
  ws.AddToStack(a);
  ws.AddToStack(b);
  ws.AddToStack(a);
  EXPECT_EQ(ws.WindowStack(), (std::vector<OrnWindow*>{b, a}));
  EXPECT_EQ(ws.TopWindow(), a);
  std::string order;
  a->OnClose.Add([&](OrnWindow&, CancelableEventArgs&) {
    order += "a";
    ws.RemoveFromStack(b);  // the walk still asks b
  });
  b->OnClose.Add([&](OrnWindow&, CancelableEventArgs&) { order += "b"; });
  ws.CloseAll();
  EXPECT_EQ(order, "ab");
  EXPECT_TRUE(ws.HasWindow(a)) << "closing leaves the stack alone";
}

TEST_F(WindowTest, OpeningChecksTheStackForWindowsThatAreNotShown) {
  auto& ws = WindowSystem::Ins();
  Panel* closed = MakeWindow("Closed");
  ws.AddToStack(closed);
  MakeWindow("Other")->Open();
  auto errors = console.At(clay::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("window:", 0), 0u);
  EXPECT_NE(errors[0].find("Panelis wrongly closed, please check!."), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Tovaro::Orn
