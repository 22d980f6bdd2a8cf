// The Western interior's opening: shown once, with the set-up of the saved chef's sex, in place of the
// restaurant; its end loads the interior again.
#include "game/frontend/opening/open_manager.h"

#include <gtest/gtest.h>

#include "frontend_fixture.h"
#include "game/foundation/rules/project_scene_names.h"

namespace {

using namespace Pantrovia;
using Data::StorageData::PlayerStorageData;

// Builds the interior afresh for each case, after the save has been set. Which of the three
// objects ends up active is the whole result, and it is read straight after Interior returns, with
// no frame run.
class OpeningTest : public FrontendTest {
 protected:
  /// The interior as its scene has it: the manager, two set-ups and the restaurant, all hidden.
  OpenManager& Interior() {
    clay::Object* root = clay::Object::Create("Interior");
    // The manager makes its choice when the root wakes, so its three references must be set before
    // SetActive(true).
    root->SetActive(false);
    auto* manager = root->AddComponent<OpenManager>();
    // Pointers to members let one loop make each object and store it in its own field.
    for (auto [field, name] : {std::pair{&OpenManager::OpenObject, "Boy"},
                               {&OpenManager::OpenObjectGirl, "Girl"},
                               {&OpenManager::RestaurantObject, "Restaurant"}}) {
      clay::Object* o = clay::Object::Create(name, root);
      o->SetActive(false);
      manager->*field = o;
    }
    root->SetActive(true);
    return *manager;
  }
  static void SavedSex(Configs::Character::CharacterSex sex) {
    auto look = PlayerStorageData::PlayerCharacterData();
    look->Sex = sex;
    PlayerStorageData::SetPlayerCharacterData(look);
  }
};

TEST_F(OpeningTest, AKnownPlayerSeesTheRestaurantAtOnce) {
  PlayerStorageData::SetIsFirstEnterGame(false);
  OpenManager& m = Interior();
  EXPECT_TRUE(m.RestaurantObject->ActiveSelf());
  EXPECT_FALSE(m.OpenObject->ActiveSelf());
  EXPECT_FALSE(m.OpenObjectGirl->ActiveSelf());
}

TEST_F(OpeningTest, TheOpeningShowsTheSavedChefOnceAndItsEndReloadsTheInterior) {
  for (auto [sex, girl] : {std::pair{Configs::Character::CharacterSex::女, true},
                           {Configs::Character::CharacterSex::男, false}}) {
    SCOPED_TRACE(girl ? "girl" : "boy");
    // The pass before has cleared this flag, so it must be set again or the second chef would get
    // the restaurant instead of the opening.
    PlayerStorageData::SetIsFirstEnterGame(true);
    SavedSex(sex);
    OpenManager& m = Interior();
    EXPECT_EQ(m.OpenObjectGirl->ActiveSelf(), girl);
    EXPECT_EQ(m.OpenObject->ActiveSelf(), !girl);
    EXPECT_FALSE(m.RestaurantObject->ActiveSelf());
    // The flag is read after Restart although nothing has ended the opening, so leaving halfway
    // doesn't bring it back.
    Restart();
    EXPECT_FALSE(PlayerStorageData::IsFirstEnterGame()) << "cleared before the opening plays";
  }
  // Adding the component to an active object is enough to start the reload; the scene name is
  // checked at once, without a frame.
  clay::Object::Create("End")->AddComponent<OpenEnd>();
  EXPECT_EQ(PlayerStorageData::CurrentProjectSceneName(), ProjectSceneNames::西式餐厅内景);
}

}  // namespace
