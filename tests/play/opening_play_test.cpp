// The interior's opening played through the driver: a save that still has its first-run flag shows the
// saved chef arriving (the girl's or the boy's set-up) instead of the restaurant, clears the flag at
// once, and at the end of its timeline loads the interior again, which now opens its day.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/opening/open_manager.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace {

using Pantrovia::OpenManager;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Sex = Pantrovia::Configs::Character::CharacterSex;

class OpeningPlay : public DrivenScene {
 protected:
  void SetUp() override {
    keepFirstRun = true;
    Start(kRestaurant, "opening");
  }
};

TEST_F(OpeningPlay, AFirstVisitShowsTheSavedChefArrivingAndThenOpensTheRestaurant) {
  WaitForTitle();
  for (auto [sex, name] : {std::pair{Sex::女, "Girl"}, {Sex::男, "Boy"}}) {
    SCOPED_TRACE(name);
    auto look = PlayerStorageData::PlayerCharacterData();
    look->Sex = sex;
    PlayerStorageData::SetPlayerCharacterData(look);
    PlayerStorageData::SetIsFirstEnterGame(true);
    // Loaded afresh (the second time from the interior itself).
    clay::Ref<OpenManager> before(clay::Object::FindObjectOfType<OpenManager>());
    Run("events");
    clay::SceneManager::LoadScene("西式餐厅内景");
    OpenManager* manager = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          manager = clay::Object::FindObjectOfType<OpenManager>();
          return Run("step 0")["scene"] == "西式餐厅内景" && manager && manager != before.Get();
        },
        240));
    ASSERT_TRUE(manager->OpenObject && manager->OpenObjectGirl && manager->RestaurantObject);
    EXPECT_FALSE(PlayerStorageData::IsFirstEnterGame()) << "cleared before the opening plays";
    clay::Object& shown = *(sex == Sex::女 ? manager->OpenObjectGirl : manager->OpenObject);
    clay::Object& other = *(sex == Sex::女 ? manager->OpenObject : manager->OpenObjectGirl);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
    EXPECT_FALSE(manager->RestaurantObject->ActiveSelf()) << "the restaurant waits behind the opening";
    EXPECT_EQ(Pantrovia::RestaurantManager::Instance(), nullptr) << "no day runs during the opening";

    // The chef is dressed in the saved look and walks in along the pavement.
    ASSERT_TRUE(manager->OpenControl);
    auto* chef =
        (sex == Sex::女 ? manager->OpenControl->GirlCharacterControl : manager->OpenControl->CharacterControl)
            .Get();
    ASSERT_TRUE(chef);
    EXPECT_TRUE(chef->CreatedHair() && chef->CreatedEye() && chef->CreatedMouth())
        << "the saved look is built";
    EXPECT_EQ(chef->Data()->Sex, sex);
    glm::vec3 start = chef->GetTransform().Position();
    Run("step 150");
    bool music = false;
    json events = Run("events");
    for (auto& e : events["events"])
      music =
          music || (e["kind"] == "sound" && e["clip"].get<std::string>().find("bgm23") != std::string::npos);
    EXPECT_TRUE(music) << "the morning's tune plays as the chef arrives";
    Shot(std::string(name) + "_walking");
    Run("step 130");
    glm::vec3 cheering = chef->GetTransform().Position();
    EXPECT_GT(glm::distance(start, cheering), 2.5f) << "the chef has walked up to the diner's path";
    EXPECT_LT(std::abs(cheering.x), .3f);
    Shot(std::string(name) + "_cheer");
    Run("step 200");
    EXPECT_LT(chef->GetTransform().Position().z, cheering.z - 1.5f) << "and on up the path to the door";
    Shot(std::string(name) + "_door");

    // The end reloads the interior, which shows the restaurant this time and opens the day.
    ASSERT_TRUE(StepUntil(
        [&] {
          auto* day = Pantrovia::RestaurantManager::Instance();
          return day && day->Stage() == "开场";
        },
        60 * 20))
        << "the interior opens after the opening";
    manager = clay::Object::FindObjectOfType<OpenManager>();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->RestaurantObject->ActiveSelf());
    EXPECT_FALSE(manager->OpenObject->ActiveSelf());
    EXPECT_FALSE(manager->OpenObjectGirl->ActiveSelf());
    Run("step 60");
    Shot(std::string(name) + "_restaurant");
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
