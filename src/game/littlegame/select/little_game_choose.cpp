/*
 * Prepares a match by hand: it photographs two chefs, lets a slider set the rank, and writes rank
 * and game type into the mini-game record before loading a scene. Chooser buttons pass through
 * LittleGameChoose::Choice, which stores the rank first, while the chef challenge's entry calls
 * StartChosenGame directly and needs no chooser. The welcome component separately brackets the
 * scene's opening with a start and an end call to the product layer.
 */
#include "game/littlegame/select/little_game_choose.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/character/take_picture.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/littlegame/little_game_table.h"
#include "product/welcome/kq_product_app_control.h"

namespace Pantrovia::LittleGame {

using Data::Character::CharacterData;
using Data::StorageData::PlayerStorageData;

namespace {
/// A chef of `look` far off screen, photographed as the player or the opponent.
void Photograph(clay::Object& near, const CharacterData& look, glm::vec3 at, bool isPlayer) {
  // Does nothing if the character cannot be loaded. The chef becomes a sibling of `near`, so `at`
  // is measured from their common parent, and the control receives its own copy of `look`.
  auto made = ResourcesLoader::LoadCharacter(look.Sex);
  if (!made) return;
  clay::Object* chef = clay::Object::Instantiate(*made, near.Parent());
  chef->GetTransform().SetLocalPosition(at);
  auto* control = chef->GetComponent<Character::CharacterControl>();
  if (!control) return;
  control->Init(std::make_shared<CharacterData>(look), false);
  TakePicture::TakePictureOfRole(*control, isPlayer);
}
}  // namespace

void LittleGameChoose::Awake() { clay::Input::SetMultiTouchEnabled(false); }

void LittleGameChoose::Start() {
  auto opponent = std::make_shared<CharacterData>(Utility::RandomEnum<Configs::Character::CharacterSex>());
  opponent->Random();
  auto player = PlayerStorageData::PlayerCharacterData();
  // Copied after Random(), which could otherwise replace them: the opponent wears the player's
  // clothes and hat.
  opponent->Cloth = player->Cloth;
  opponent->Hat = player->Hat;
  Photograph(GetObject(), *opponent, kOpponentAt, false);
  PlayerStorageData::SetLittleGameCharacterData(opponent);
  // The player's picture follows 0.1 s later and shows a newly made look, not the stored player
  // character.
  clay::DelayedCall(this, 0.1f, clay::Owned(this, [this] {
                      CharacterData look(Utility::RandomEnum<Configs::Character::CharacterSex>());
                      Photograph(GetObject(), look, kPlayerAt, true);
                    }));
  LittleGameData = PlayerStorageData::LittleGameData();
  if (Buttons) Buttons->SetActive(true);
  if (SliderText) SliderText->text = boost::describe::enum_to_string(LittleGameData->GameLevel, "一阶");
  // The slider is set before its listener is added, and without notification, so showing the saved
  // rank does not count as a change.
  OnChangeValue(LittleGameData->GameLevel);
  if (Slider)
    _slider = Slider->onValueChanged.Add(clay::Owned(this, [this](float value) { OnChangeLevel(value); }));
}

// Levels count from 0 and the slider from 1, so level 3 stands at 4. Levels outside 0 to 9 leave
// the slider alone.
void LittleGameChoose::OnChangeValue(LittleGame::LittleGameLevel level) {
  int v = int(level);
  if (Slider && v >= 0 && v <= 9) Slider->SetValueWithoutNotify(float(v + 1));
}

// The inverse of OnChangeValue, after rounding: 3.6 becomes 4 and is stored as level 3. Both 0 and
// 1 give the lowest level; a value above 10 changes the text but not the level.
void LittleGameChoose::OnChangeLevel(float value) {
  int v = int(std::lround(value));
  if (SliderText) SliderText->text = std::to_string(v) + " 阶";
  if (!LittleGameData) return;
  if (v == 0 || v == 1)
    LittleGameData->GameLevel = LittleGame::LittleGameLevel(0);
  else if (v >= 2 && v <= 10)
    LittleGameData->GameLevel = LittleGame::LittleGameLevel(v - 1);
}

bool StartChosenGame(LittleGameType type) {
  std::string scene =
      type == LittleGameType::厨师挑战 ? ProjectSceneNames::厨师挑战场景 : SceneOfLittleGame(type);
  // Only the chef challenge is checked here; for the other types the scene goes straight to the
  // loader and the result is true.
  if (type == LittleGameType::厨师挑战 && !clay::SceneManager::CanLoad(scene)) {
    clay::LogWarning("厨师挑战场景还没有：{}", scene);
    return false;
  }
  auto record = PlayerStorageData::LittleGameData();
  record->GameType = type;
  PlayerStorageData::SetLittleGameData(record);
  SceneLoadingManager::LoadScene(scene);
  return true;
}

void LittleGameChoose::Choice(LittleGameType type) {
  // "无" is the chooser's own way back to the map.
  if (type == LittleGameType::无) return RestaurantCommonData::OnClickReturnButton();
  // Stored first, because StartChosenGame fetches the record again and sets only the game type in
  // it.
  if (LittleGameData) PlayerStorageData::SetLittleGameData(LittleGameData);
  StartChosenGame(type);
}

void LittleGameChooseButton::Start() {
  auto* button = GetObject().GetComponent<clay::Button>();
  auto* chooser = clay::Object::FindObjectOfType<LittleGameChoose>();
  if (!button || !chooser) return;
  // The click may come after the chooser is gone, so it is held by reference and checked. `Game`
  // is copied here, so later changes to the field do not reach the button.
  clay::Ref<LittleGameChoose> target(chooser);
  LittleGameType game = Game;
  button->onClick.Add([target, game] {
    if (target) target->Choice(game);
  });
}

void ChefChallengeEntry::Start() {
  auto* button = GetObject().GetComponent<clay::Button>();
  if (!button) return;
  // The result is not used: if the scene cannot be loaded, the tap leaves only the logged warning.
  button->onClick.Add([] { StartChosenGame(LittleGameType::厨师挑战); });
}

void CookWelcomeManager::Awake() { Tovaro::Product::KQProductAppControl::Ins().StartWelcomeScene(); }

// The end call comes half a second after Start, and so after the start call made in Awake.
void CookWelcomeManager::Start() {
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM10);
  clay::DelayedCall(this, 0.5f, [] { Tovaro::Product::KQProductAppControl::Ins().EndWelcomeScene(); });
}

}  // namespace Pantrovia::LittleGame
