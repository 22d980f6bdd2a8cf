/*
 * Presses the back key through the engine's input and checks which handler reacts and what reaches
 * the phone: a toast, an exit dialog or an exit request. The controller picks a handler by
 * platform and channel and adds it to its own object. On a press, a handler first walks the extra
 * entries registered with it, and its own reaction follows unless one of them interrupts. Input,
 * scenes and the component registry are shared by the process, so the fixture sets them up afresh
 * for each test. Time limits are counted in frames, sixty to the second.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "product/escape/escape_tip_manager.h"
#include "product/escape/nilo_android_escape_controller.h"
#include "product/escape/nilo_escape_handlers.h"
#include "product/escape/nilo_escape_international.h"
#include "product/escape/property_list.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::ProductTest;

/// A handler whose own reaction is counted.
class CountingEscape : public NiloEscapeModuleBase {
 public:
  int clicks = 0;

 protected:
  // Counts only presses that got past the extra entries, which is how the tests tell a swallowed
  // press from one that went through.
  void OnEscapeClick() override { ++clicks; }
};

/// The game's handler as an international build supplies it; its scene names are recorded.
class TestGameBack : public NiloEscapeInternationalModuleBase {
 public:
  // It is static because the controller creates the handler, and the names have to be readable
  // without holding that instance.
  static inline std::vector<std::string> scenes;

 protected:
  void OnEscape(const std::string& sceneName) override { scenes.push_back(sceneName); }
};

BOOST_DESCRIBE_STRUCT(CountingEscape, (NiloEscapeModuleBase), ())
BOOST_DESCRIBE_STRUCT(TestGameBack, (NiloEscapeInternationalModuleBase), ())

constexpr const char* kTips = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>en</key><string>Press again to leave &amp; rest</string>
  <!-- a comment between entries -->
  <key>ja</key><integer>3</integer>
  <key>zh</key><string>&#x518D;&#25353;</string>
</dict>
</plist>
)";

class BackKeyTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    clay::Input::Install();
    clay::Input::Reset();
    auto& m = clay::TypeRegistry::Module("product-tests");
    clay::RegisterComponent<CountingEscape>(m, "Tests.CountingEscape");
    // The controller finds the game's handler by this short name. Tests that register the class
    // again under another name rely on the new name taking the place of this one.
    clay::RegisterComponent<TestGameBack>(m, "Tests.GoogleChannelBack");
    TestGameBack::scenes.clear();
    std::filesystem::create_directories(folder.Path() / "config");
    // The tip shown by the first press and the language lookups are both read from this file.
    ScratchFolder::Write(folder / "config/back_tip.plist", kTips);
    clay::SceneManager::ResetRegistry();
    // The index matters: in scene 1 a double press exits, while in scene 2 the game's handler is
    // called. The names carry a folder so that its removal can be checked.
    clay::SceneManager::RegisterScene("Start", 0, [](clay::Scene&) {});
    clay::SceneManager::RegisterScene("Games/Main", 1, [](clay::Scene&) {});
    clay::SceneManager::RegisterScene("Other/Kitchen", 2, [](clay::Scene&) {});
  }
  void TearDown() override {
    clay::Input::Reset();
    clay::SceneManager::ResetRegistry();
    ProductTest::TearDown();
  }
  static void Press() {
    // A press is only queued here and is handled in the frames that follow. Those two frames also
    // count toward every time window measured below.
    clay::Input::QueueKey("Escape");
    Frames(2);
  }
  static void Load(int buildIndex) {
    clay::SceneManager::LoadScene(buildIndex);
    Frames(1);
  }
  size_t Toasts() const { return phone->Calls("showToast").size(); }
  size_t Exits() const { return phone->Requests("base/exit").size(); }
};

TEST_F(BackKeyTest, ExtraHandlersRunNewestFirstAndAnInterruptEndsThePress) {
  auto* handler = clay::Object::Create("Escape")->AddComponent<CountingEscape>();
  clay::Object* owner = clay::Object::Create("Owner");
  std::vector<std::string> ran;
  handler->AddExtraEscape(owner, [&] { ran.push_back("oldest action"); });
  // The returned value identifies this one entry and is needed later to remove it alone.
  auto interrupt = handler->AddExtraEscapeWithInterupt(owner, [&] {
    ran.push_back("interrupt");
    return true;
  });
  // An entry that throws must not end the walk: the interrupt after it still has to run.
  handler->AddExtraEscape(owner, [&] {
    ran.push_back("failing action");
    throw std::runtime_error("boom");
  });
  // An entry without an owner is never run; the walk removes it when it gets there.
  handler->AddExtraEscape(nullptr, [&] { ran.push_back("ownerless"); });
  handler->AddExtraEscape(owner, [&] { ran.push_back("newest action"); });

  handler->IsActive = false;
  handler->EscapeHandler();
  EXPECT_TRUE(ran.empty()) << "an inactive handler ignores the back key, extra handlers included";

  // Initializing makes the handler active again and keeps the entries added before.
  handler->InitEscape();
  handler->EscapeHandler();
  // The walk stops at the interrupt, so the oldest entry is not reached.
  EXPECT_EQ(ran, (std::vector<std::string>{"newest action", "failing action", "interrupt"}));
  EXPECT_EQ(handler->clicks, 0) << "the interrupt swallowed the press";
  // Five entries were added. The ownerless one is second newest, so the walk passes and drops it
  // before the interrupt, which leaves four.
  EXPECT_EQ(handler->extraObjs.size(), 4u) << "the entry without an owner was dropped on the walk";

  ran.clear();
  // Removing by owner and identifier takes out one entry; the call with the owner alone, further
  // down, takes out all of that owner's.
  handler->RemoveExtraEscape(owner, interrupt);
  handler->EscapeHandler();
  EXPECT_EQ(ran, (std::vector<std::string>{"newest action", "failing action", "oldest action"}));
  EXPECT_EQ(handler->clicks, 1) << "actions never swallow the press";

  handler->RemoveExtraEscape(owner);
  EXPECT_TRUE(handler->extraObjs.empty());
}

TEST_F(BackKeyTest, DeadEntriesAreClearedButADestroyedOwnerStays) {
  auto* handler = clay::Object::Create("Escape")->AddComponent<CountingEscape>();
  clay::Object* owner = clay::Object::Create("Owner");
  handler->AddExtraEscape(owner, [] {});
  handler->AddExtraEscape(nullptr, [] {});
  clay::Object::Destroy(owner);
  Frames(1);
  handler->ClearDeadObjs();
  // Of the two entries only the one with a null owner goes. An entry whose owner has been
  // destroyed stays, so clearing is no substitute for removing an owner's entries.
  EXPECT_EQ(handler->extraObjs.size(), 1u);
}

TEST_F(BackKeyTest, TheControllerChoosesOneHandlerByPlatformAndChannel) {
  struct Case {
    clay::RuntimePlatform platform;
    const char* channel;
    const char* gameHandlerName;
    const char* expected;  // the chosen handler's type, or "" for none
  };
  // Channel A001 gets the Android exit handler although a game handler is registered. A030 gets
  // the game's handler, A005 gets the empty one because no handler has the expected name, and the
  // iPhone gets none whatever the channel.
  const Case cases[] = {
      {clay::RuntimePlatform::Android, "A001", "GoogleChannelBack", "NiloEscapeAndroid"},
      {clay::RuntimePlatform::Android, "A030", "GoogleChannelBack", "GoogleChannelBack"},
      {clay::RuntimePlatform::Android, "A005", "OtherBack", "NiloEscapeEmpty"},
      {clay::RuntimePlatform::IPhonePlayer, "A030", "GoogleChannelBack", ""},
  };
  auto& m = clay::TypeRegistry::Module("product-tests");
  for (const Case& c : cases) {
    clay::Engine::Reset();
    // The chosen handler is held statically, so without this reset a case could see the choice of
    // the one before.
    NiloAndroidEscapeController::Reset();
    clay::Platform::SetCurrent(c.platform);
    phone->channel = c.channel;
    // The same class is registered under the name of the case, so only the name decides whether it
    // is found.
    clay::RegisterComponent<TestGameBack>(m, std::string("Tests.") + c.gameHandlerName);
    clay::Object* escape = clay::Object::Create("AndroidEscape");
    escape->AddComponent<NiloAndroidEscapeController>();
    // The choice is made during the frame after the component is added, not while it is being
    // added.
    Frames(1);
    NiloEscapeModuleBase* chosen = NiloAndroidEscapeController::CurrentInstance();
    std::string name = chosen ? chosen->Type().shortName : "";
    EXPECT_EQ(name, c.expected) << c.channel;
    if (chosen) {
      EXPECT_TRUE(chosen->IsActive);
      EXPECT_EQ(&chosen->GetObject(), escape) << "the handler joins the controller's object";
    }
  }
}

TEST_F(BackKeyTest, DomesticAndroidOpensTheExitDialogAndPublishesTheContainerApp) {
  phone->channel = "A001";
  // The configured app appears below as appKey in the published JSON, with empty params beside it.
  Config("hubora_selfad_target_and = com.example.box");
  clay::Object::Create("AndroidEscape")->AddComponent<NiloAndroidEscapeController>();
  Frames(2);
  auto published = phone->Requests("base/setSharedPreferences");
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].args["key"], "back_panel_and_elect_app_data");
  EXPECT_EQ(published[0].args["value"], R"({"appKey":"com.example.box","params":""})");
  Press();
  EXPECT_EQ(phone->Calls("showExitGameDialog").size(), 1u);

  // The handler was chosen while the platform was still Android. It checks the platform again on
  // each press, so the same instance now does nothing.
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  Press();
  EXPECT_EQ(phone->Calls("showExitGameDialog").size(), 1u) << "the editor has no exit dialog";
}

TEST_F(BackKeyTest, WithoutAGameHandlerAWarningShowsForThreeSeconds) {
  phone->channel = "A030";
  // The fixture's name is replaced by one the controller does not look for, so channel A030 falls
  // back to the empty handler.
  clay::RegisterComponent<TestGameBack>(clay::TypeRegistry::Module("product-tests"), "Tests.OtherBack");
  clay::Object::Create("AndroidEscape")->AddComponent<NiloAndroidEscapeController>();
  Frames(1);
  Press();
  clay::Object* warning = clay::Object::Find(NiloEscapeEmpty::kWarningName);
  ASSERT_NE(warning, nullptr);
  ASSERT_NE(clay::Object::Find("[NiloEscapeWarning]/Image/Text"), nullptr);
  Press();
  // Each warning brings a canvas of its own, so a single canvas shows that the second press built
  // nothing.
  EXPECT_EQ(clay::Object::FindObjectsOfType<clay::Canvas>().size(), 1u) << "a press while it shows adds none";
  // The two presses have already used some frames, so 180 more carry the warning past its three
  // seconds.
  Frames(3 * 60);
  EXPECT_EQ(clay::Object::Find(NiloEscapeEmpty::kWarningName), nullptr) << "gone after three seconds";
  Press();
  EXPECT_NE(clay::Object::Find(NiloEscapeEmpty::kWarningName), nullptr) << "a later press shows it again";
}

TEST_F(BackKeyTest, InSceneOneADoublePressWithinTwoSecondsExits) {
  clay::RegisterComponent<TestGameBack>(clay::TypeRegistry::Module("product-tests"),
                                        "Tests.GoogleChannelBack");
  clay::Object* escape = clay::Object::Create("AndroidEscape");
  // The tests below change scenes twice, and the controller with its handler has to survive both
  // loads.
  clay::Object::DontDestroyOnLoad(escape);
  escape->AddComponent<NiloAndroidEscapeController>();
  Load(1);
  auto* handler = dynamic_cast<TestGameBack*>(NiloAndroidEscapeController::CurrentInstance());
  ASSERT_NE(handler, nullptr);

  Press();
  ASSERT_EQ(Toasts(), 1u);
  EXPECT_EQ(phone->Calls("showToast")[0].texts, (std::vector<std::string>{"Press again to leave & rest"}));
  Press();
  EXPECT_EQ(Exits(), 1u) << "the second press inside the window exits";

  // A window that runs out: the press after it only shows the tip again.
  Press();
  // 125 frames are about 2.08 seconds, just past the window of two seconds.
  Frames(125);
  EXPECT_FALSE(handler->m_IsClicked);
  Press();
  EXPECT_EQ(Exits(), 1u);
  // Presses that exit show no tip. The three toasts come from the first press, the one whose
  // window ran out and the one after it.
  EXPECT_EQ(Toasts(), 3u);
  Press();
  EXPECT_EQ(Exits(), 2u);

  // With the game's time stopped the window never runs out.
  clay::Clock::SetTimeScale(0);
  Press();
  // Ten seconds of frames pass, but the window counts scaled time, which stands still, so the next
  // press is still the second one.
  Frames(600);
  Press();
  EXPECT_EQ(Exits(), 3u);
  // Time has to run again before the next scene is loaded and pressed in.
  clay::Clock::SetTimeScale(1);

  // Elsewhere the game's handler gets the scene's name without its folder.
  Load(2);
  Press();
  // The single entry also shows that the presses in scene 1 never reached the game's handler.
  EXPECT_EQ(TestGameBack::scenes, (std::vector<std::string>{"Kitchen"}));
  EXPECT_EQ(Exits(), 3u);
}

TEST_F(BackKeyTest, AWindowOpenedAfterAnExitStartsFromNothing) {
  // A second press leaves the time it had run standing; the next first press must not inherit it.
  auto* handler = clay::Object::Create("Escape")->AddComponent<HuboraEscapeNotZh>();
  // No controller is involved here, so the handler has to be made active by hand before it reacts
  // to a press.
  handler->InitEscape();
  Frames(1);
  Press();
  Frames(90);  // 1.5 s of the window used
  Press();     // exits
  ASSERT_EQ(Exits(), 1u);
  Press();  // a new window
  // If the 1.5 seconds of the first window carried over, this second would bring it to 2.5 and the
  // window would have closed; the next press would then show a tip and not exit.
  Frames(60);
  Press();
  EXPECT_EQ(Exits(), 2u) << "1 s into a fresh window is still inside it";
}

TEST_F(BackKeyTest, TipsFollowTheLanguage) {
  struct Case {
    const char* language;
    std::optional<std::string> tip;
  };
  // The entities are resolved, both the hexadecimal and the decimal one. A key whose value is not
  // a string, like the integer for "ja", gives no tip, while a language without an entry gives an
  // empty one.
  const Case cases[] = {
      {"en", "Press again to leave & rest"}, {"zh", "再按"}, {"ja", std::nullopt}, {"fr", ""}};
  for (const Case& c : cases) {
    language->code = c.language;
    EXPECT_EQ(EscapeTipManager::FindTip(), c.tip) << c.language;
  }
}

TEST(PropertyList, RefusesWhatIsNoDictionaryAndNamesWhy) {
  // The second text ends after a key, where its value must follow. The third starts with a value
  // that has no key.
  const std::pair<const char*, const char*> cases[] = {
      {"<plist><array></array></plist>", "the top level must be a <dict>"},
      {"<dict><key>en</key>", "an element is due"},
      {"<dict><string>x</string></dict>", "a <key> is due"},
      {"<dict><key>en</key><string>a &bogus; b</string></dict>", "unknown entity"},
  };
  for (auto [text, why] : cases) {
    try {
      PropertyList::ParseDictionary(text);
      // This records the failure without leaving the loop, so the remaining texts are still tried.
      ADD_FAILURE() << "accepted " << text;
    } catch (const PropertyListError& e) {
      // Only a part of the message is compared, so it may say more than the reason.
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
  auto nested = PropertyList::ParseDictionary(
      "<dict><key>a</key><dict><key>b</key><string/></dict>"
      "<key>c</key><string/></dict>");
  ASSERT_EQ(nested.size(), 2u);
  // A nested dictionary is read over as a whole: its key stays with no text, and the inner "b"
  // does not appear among the two entries. An empty string element is different and gives an empty
  // text.
  EXPECT_EQ(nested[0].second, std::nullopt);
  EXPECT_EQ(nested[1], (std::pair<std::string, std::optional<std::string>>{"c", ""}));
}

}  // namespace
}  // namespace Tovaro::Product
