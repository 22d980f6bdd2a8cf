// The screens a new player meets before the restaurant, each seen at 4:3, 16:9 and 21:9: the title, the
// privacy page, the grown-ups' gate and the parent centre, the choice of chef and each part of the editor,
// the world map with its lesson on the next start, the chef button's editor, the inn's building site and the
// map of a five-star restaurant. On every one, each button a child can touch stands wholly on the screen and
// is at least a fingertip across.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <regex>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "fingertip_check.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/chef/customization_select.h"

namespace {

constexpr const char* kWelcome = "欢迎场景";
constexpr const char* kMap = "Pantrovia欢迎场景";

class FrontScreensPlay : public DrivenScene {
 protected:
  void SetUp() override {
    Start("frontend/welcome.scene", "front", [](Pantrovia::Host::Options& o) { o.language = "en"; });
  }
  bool StepToScene(const std::string& scene, int frames = 1800) {
    return StepUntil([&] { return Run("step 0")["scene"] == scene; }, frames);
  }
  /// A player back on the map after its material lesson, with `save` changed first; the map is shown.
  void OpenTheMapPastItsLesson(const std::function<void()>& save) {
    using Pantrovia::Data::StorageData::PlayerStorageData;
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    save();
    Restart();
    ASSERT_TRUE(StepToScene(kMap));
    Run("step 120");
  }
  /// Waits for a target whose path holds `part` and taps it where it comes to rest.
  void TapOn(const std::string& part, int after = 30) {
    ASSERT_TRUE(TapWhenStill(part, 600)) << "nothing to touch at " << part;
    Run(fmt::format("step {}", after));
  }
  /// Looks at the screen at each shape: a picture of it, and every touch target on the screen and a
  /// fingertip across. `expected` names targets that must be among them.
  void CheckScreen(const std::string& screen, const std::vector<std::string>& expected = {}) {
    SCOPED_TRACE(screen);
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
      SCOPED_TRACE(fmt::format("{}x{}", w, h));
      Run(fmt::format("size {} {}", w, h));
      Run("step 2");
      Shot(fmt::format("{}_{}x{}", screen, w, h));
      FingertipCheck::Expect(Run("targets")["targets"], w, h, expected);
    }
    Run("size 1280 720");
    Run("step 2");
  }
};

TEST_F(FrontScreensPlay, EveryScreenBeforeTheRestaurantFitsAFingerAtEveryShape) {
  ASSERT_TRUE(StepToScene(kWelcome));
  Run("step 300");  // the title's food has flown out and the start button has bounced in
  CheckScreen("title", {"Welcome/StartButton", "Canvas/Parents", "Canvas/Agreement"});

  TapOn("Canvas/Agreement");
  CheckScreen("privacy", {"Privacy/Card/ChoiceOK"});
  TapOn("Privacy/Card/ChoiceOK");

  TapOn("Canvas/Parents");
  CheckScreen("gate", {"Board/Key0", "Board/Key9", "Board/Close"});
  std::smatch m;
  std::string question =
      clay::Object::Find("乘法验证/Panel/Board/Question")->GetComponent<clay::Text>()->text;
  ASSERT_TRUE(std::regex_search(question, m, std::regex(R"((\d) × (\d))"))) << question;
  for (char digit : std::to_string(std::stoi(m[1]) * std::stoi(m[2])))
    TapOn(fmt::format("Board/Key{}", digit), 5);
  Run("step 30");
  CheckScreen("parent_centre", {"ParentCenter/Card/ChoiceOK"});
  TapOn("ParentCenter/Card/ChoiceOK");

  TapOn("Welcome/StartButton", 300);  // the camera pans down and a hand starts to point
  CheckScreen("chef_choice", {"Chefs/Boy/Tap", "Chefs/Girl/Tap"});
  TapOn("Chefs/Girl/Tap", 60);
  for (const char* part : {"Eye", "Hair", "Mouth", "Skin"}) {
    TapOn(std::string("Edit/Menu/") + part, 40);
    CheckScreen(std::string("editor_") + part, {"Edit/Confirm", "Edit/Back", "Grid/Cell"});
  }
  TapOn("Edit/Confirm");
  ASSERT_TRUE(StepToScene("西式餐厅内景")) << "the chef never reached the restaurant";

  // The next start opens the map, whose lesson points the way.
  Restart();
  ASSERT_TRUE(StepToScene(kMap));
  Run("step 300");
  CheckScreen("map_lesson", {"JapaneseBadges/Lock"});
  TapOn("JapaneseBadges/Lock", 300);
  CheckScreen("map", {"Western/Model/Tap", "Panel/Chef", "Panel/Home"});

  // The chef button opens the editor on the player's chef; its back leaves that chef to be tapped and
  // dressed again, the hand pointing at it, beside the way back to the map.
  TapOn("Panel/Chef");
  ASSERT_TRUE(StepToScene(kWelcome));
  Run("step 120");
  CheckScreen("chef_change", {"Edit/Confirm", "Edit/Back", "Grid/Cell"});
  TapOn("Edit/Back", 60);
  Run("step 240");  // long enough for the hand to come
  CheckScreen("chef_change_back", {"Canvas/Return", "Chefs/Girl/Tap"});
  EXPECT_FALSE(Target("Chefs/Boy/Tap")) << "the other chef stays away";
  auto* select =
      clay::Object::FindObjectOfType<Pantrovia::Customization::CustomizationCharacterUISelectCharacter>();
  ASSERT_TRUE(select);
  EXPECT_TRUE(select->Hint && select->Hint->GetObject().ActiveInHierarchy()) << "nothing points the way";
  TapOn("Chefs/Girl/Tap", 240);
  CheckScreen("chef_change_again", {"Edit/Confirm", "Edit/Back", "Grid/Cell"});
  TapOn("Edit/Back", 60);
  TapOn("Canvas/Return");
  EXPECT_TRUE(StepToScene(kMap)) << "no way back to the map";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A player back with less building material than the inn needs: the padlock pours it all, the plot
// becomes a building site and its bar shows how far the inn has come.
TEST_F(FrontScreensPlay, TheInnsBuildingSiteFitsAFingerAtEveryShape) {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  OpenTheMapPastItsLesson([] { PlayerStorageData::SetMaterialCount(20); });
  if (HasFatalFailure()) return;
  TapOn("JapaneseBadges/Lock", 240);
  EXPECT_EQ(PlayerStorageData::MaterialCount(), 0) << "the padlock pours all the material held";
  CheckScreen("map_site", {"JapaneseBadges/Material/Bar", "Western/Model/Tap"});
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A player with five stars, past every lesson of the map: the diner at its grandest, the airship at rest.
TEST_F(FrontScreensPlay, TheMapOfAFiveStarRestaurantFitsAFingerAtEveryShape) {
  OpenTheMapPastItsLesson([] {
    Pantrovia::Data::StorageData::PlayerStorageData::SetIsGetLittlegameClickGuide(true);
    PastTheTutorials(Pantrovia::RestaurantLevel::五星);
  });
  if (HasFatalFailure()) return;
  Run("step 180");
  CheckScreen("map_five_stars", {"Western/Model/Tap", "Airship/Ship/Tap", "Panel/Chef", "Panel/Home"});
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The phone's privacy page and parent centre read the game's language: under Chinese, Chinese words.
class ChineseFrontScreensPlay : public DrivenScene {
 protected:
  void SetUp() override {
    Start("frontend/welcome.scene", "front_zh", [](Pantrovia::Host::Options& o) { o.language = "zh"; });
  }
  static std::string TextAt(const std::string& path) {
    auto* o = clay::Object::Find(path);
    auto* text = o ? o->GetComponent<clay::Text>() : nullptr;
    return text ? text->text : std::string();
  }
};

TEST_F(ChineseFrontScreensPlay, ThePrivacyPageAndTheParentCentreReadChinese) {
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != kWelcome;) ++i;
  Run("step 300");
  ASSERT_TRUE(TapWhenStill("Canvas/Agreement"));
  Run("step 30");
  Shot("privacy");
  EXPECT_EQ(TextAt("[Phone]/Privacy/Card/Title"), "隐私");
  EXPECT_EQ(TextAt("[Phone]/Privacy/Card/Line"), "你做的一切都只留在这台设备上。");
  ASSERT_TRUE(TapWhenStill("Privacy/Card/ChoiceOK"));
  ASSERT_TRUE(TapWhenStill("Canvas/Parents"));
  std::smatch m;
  std::string question =
      clay::Object::Find("乘法验证/Panel/Board/Question")->GetComponent<clay::Text>()->text;
  ASSERT_TRUE(std::regex_search(question, m, std::regex(R"((\d) × (\d))"))) << question;
  for (char digit : std::to_string(std::stoi(m[1]) * std::stoi(m[2])))
    ASSERT_TRUE(TapWhenStill(fmt::format("Board/Key{}", digit)));
  Run("step 30");
  Shot("parent_centre");
  EXPECT_EQ(TextAt("[Phone]/ParentCenter/Card/Title"), "家长中心");
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
